#!/usr/bin/env bash
# check_floors.sh [root]: the floor rule of docs/architecture.md, checked on the
# sources, their test suites and benchmarks and the build files.
#
# Between folders: a folder includes, calls and links only its own floor and the
# floors below, and the folders of one floor need each other in no circle.
#   - every include form counts: "folder/x.h", <folder/x.h>, "../folder/x.h",
#     "x.h" beside the file, headers ending in .h or .hpp; an include is resolved
#     as the compiler does (the file's own folder, the root, tests/), and one that
#     names no file of the tree is a system header;
#   - a call counts as well: a name used in a folder (a call, or a bare
#     prototype written to call it without the header) of a function that only
#     folders of higher floors define;
#   - every kx_<folder> library named in a CMakeLists.txt;
#   - a folder that holds sources and has no floor in the table fails, so that
#     a new folder is placed before it is built.
# Inside a folder: its modules (a .cpp with the .h of the same name) form no
# circle. Module A needs module B when A's .cpp or .h includes B's header, or
# names a function that B's .cpp alone defines (the name is matched as a word,
# outside comments and string literals; namesakes defined by two modules tie
# nothing). A definition is a statement outside every body (namespaces and
# extern "C" blocks aside) that reaches its "{" after "name("; one that is static
# or in an unnamed namespace is the file's own, and so is every function a test
# file defines: a name a file defines itself ties it to no other.
#
# Prints one line per fault; exit 1 if any. With FLOORS_SHOW=<folder> in the
# environment it first prints every tie between the modules of that folder,
# for whoever untangles it.
set -uo pipefail
root=$(cd "${1:-$(dirname "$0")/../..}" && pwd)

declare -A floor=(
  [platform]=0 [viewer]=0
  [lib]=1
  [ktools]=2
  [nad]=3 [xmasque]=3 [dwqb]=3 [femsolver]=3
  [profile]=4
  [verify]=5 [pictures]=5 [fem]=5 [connections]=5
  [dlgkit]=6 [nadedit]=6
  [app]=7
  [tools]=8
)

# Places beside the folders. The shared test helpers may use the platform only,
# so that every suite may use them; the fuzz harnesses each drive one reader of
# any floor and stand outside the rule; so does this check with its fixtures. A
# benchmark named after a program stands on the floor of the folder it runs.
declare -A beside=(
  [tests/support]=support [tests/fuzz]=outside [tests/architecture]=outside
  [bench/fuzz]=outside [bench/verirun]=app
)

has_sources() { [ -n "$(find "$1" -type f \( -name '*.cpp' -o -name '*.cc' -o -name '*.c' -o -name '*.h' -o -name '*.hpp' \) -print -quit)" ]; }

bad=0
list=$(mktemp)
trap 'rm -f "$list"' EXIT

# The places and their files: "<owner> <kind> <path from the root>", kind src
# for a folder's own files (its modules), aux for its tests and benchmarks.
add_files() {
  local owner=$1 kind=$2 dir=$3 f
  while IFS= read -r f; do
    echo "$owner $kind ${f#$root/}" >>"$list"
  done < <(find "$dir" -type f \( -name '*.cpp' -o -name '*.cc' -o -name '*.c' -o -name '*.h' -o -name '*.hpp' \
                                    -o -name CMakeLists.txt \) | LC_ALL=C sort)
}

for dir in "$root"/*/; do
  dir=${dir%/}; name=${dir##*/}
  # The build trees: build/ with its configurations, and any folder CMake
  # configured as a build tree of its own. A folder whose name only starts
  # with "build" is a folder like any other.
  case $name in build|.*) continue ;; esac
  [ -f "$dir/CMakeCache.txt" ] && continue
  if [ "$name" = tests ] || [ "$name" = bench ]; then
    # A source directly in tests/ or bench/ belongs to no folder's suite.
    while IFS= read -r f; do
      echo "${f#$root/}: a source directly in $name/, outside every folder's suite"
      bad=1
    done < <(find "$dir" -maxdepth 1 -type f \( -name '*.cpp' -o -name '*.cc' -o -name '*.c' -o -name '*.h' \
                                               -o -name '*.hpp' \) | LC_ALL=C sort)
    for sub in "$dir"/*/; do
      sub=${sub%/}; place="$name/${sub##*/}"
      [ -d "$sub" ] || continue
      if [ -n "${beside[$place]+x}" ]; then
        case ${beside[$place]} in
          outside) ;;
          *) add_files "${beside[$place]}" aux "$sub" ;;
        esac
      elif [ -n "${floor[${sub##*/}]+x}" ]; then
        add_files "${sub##*/}" aux "$sub"
      elif has_sources "$sub"; then
        echo "$place: holds sources, but ${sub##*/} has no floor in the table of check_floors.sh"
        bad=1
      fi
    done
  elif [ -n "${floor[$name]+x}" ]; then
    add_files "$name" src "$dir"
  elif has_sources "$dir"; then
    echo "$name/: holds sources, but has no floor in the table of check_floors.sh"
    bad=1
  fi
done

floors="" places=""
for f in "${!floor[@]}"; do floors+="$f=${floor[$f]} "; done
for p in "${!beside[@]}"; do places+="$p=${beside[$p]} "; done

awk -v root="$root" -v listfile="$list" -v show="${FLOORS_SHOW:-}" -v floors="$floors" -v places="$places" '
# The text of a line without comments and string or character literals; the
# state of a block comment is carried in incomment.
function strip(s,    out, i, c, rest) {
  out = ""
  while (s != "") {
    if (incomment) {
      i = index(s, "*/")
      if (i == 0) return out
      s = substr(s, i + 2); incomment = 0; out = out " "
      continue
    }
    if (!match(s, /\/\/|\/\*|"|\x27/)) return out s
    out = out substr(s, 1, RSTART - 1)
    c = substr(s, RSTART, RLENGTH); rest = substr(s, RSTART)
    if (c == "//") return out
    if (c == "/*") { incomment = 1; s = substr(rest, 3); continue }
    if (c == "\"" && match(rest, /^"([^"\\]|\\.)*"/)) { out = out "\"\""; s = substr(rest, RLENGTH + 1); continue }
    if (match(rest, /^\x27([^\x27\\]|\\.)*\x27/)) { out = out " "; s = substr(rest, RLENGTH + 1); continue }
    return out
  }
  return out
}

# A path with "." and ".." taken out; "" when it leaves the root.
function normal(p,    n, parts, i, out, k, stack) {
  n = split(p, parts, "/"); k = 0
  for (i = 1; i <= n; i++) {
    if (parts[i] == "" || parts[i] == ".") continue
    if (parts[i] == "..") { if (k == 0) return ""; k--; continue }
    stack[++k] = parts[i]
  }
  out = ""
  for (i = 1; i <= k; i++) out = out (i > 1 ? "/" : "") stack[i]
  return out
}

function dirname(p) { return sub(/\/[^\/]*$/, "", p) ? p : "" }

# The owner of a path of the tree: its folder, or the place beside the folders.
function owner_of(p,    n, parts) {
  n = split(p, parts, "/")
  if ((parts[1] == "tests" || parts[1] == "bench") && n >= 3) {
    if ((parts[1] "/" parts[2]) in place) return place[parts[1] "/" parts[2]]
    return parts[2]
  }
  return parts[1]
}

# The file of the tree an include names, as the compiler finds it: beside the
# including file (quoted form only), under the root, under tests/. "" for a
# system header.
function resolve(file, inc, quoted,    p) {
  if (quoted) { p = normal(dirname(file) "/" inc); if (p != "" && (p in known)) return p }
  p = normal(inc); if (p != "" && (p in known)) return p
  p = normal("tests/" inc); if (p != "" && (p in known)) return p
  return ""
}

function module_of(p) { sub(/\.(cpp|cc|c|h|hpp)$/, "", p); return p }

# The definitions of file k: every function it defines is its own (owndef);
# the .cpp of a module offers those that are not static nor in an unnamed namespace.
function scan_definitions(k,    p, m, raw, s, stmt, depth, nsopen, anon, isns, isanon, t, brace, semi, par, head, name, local, c, f, rest) {
  p = fpath[k]; m = module_of(p); incomment = 0; stmt = ""; depth = 0; nsopen = 0; anon = 0
  while ((getline raw < (root "/" p)) > 0) {
    s = strip(raw)
    if (depth == nsopen && !(stmt == "" && s ~ /^[ \t]*(#|$)/)) {
      stmt = stmt " " s
      if (stmt ~ /[;{}]/) {
        t = stmt; stmt = ""
        brace = index(t, "{"); semi = index(t, ";")
        if (fkind[k] == "src" && p ~ /\.(cpp|cc|c)$/ && anon == 0) scan_variable(k, t, brace, semi, m)
        if (brace > 0 && (semi == 0 || brace < semi)) {
          t = substr(t, 1, brace - 1)
          if (t ~ /^[ \t]*(namespace|extern[ \t]*"")[^(]*$/) {
            # the brace of this line opens a namespace, not a body
            depth++; nsopen++; isns[depth] = 1
            isanon[depth] = (t ~ /^[ \t]*namespace[ \t]*$/); anon += isanon[depth]
            sub(/\{/, "", s)
          } else if ((par = index(t, "(")) > 0) {
            head = substr(t, 1, par - 1)
            if (head !~ /=/ && head !~ /^[ \t]*(typedef|struct|class|enum|union|using|template)[^A-Za-z0-9_]/ &&
                match(head, /[A-Za-z_][A-Za-z0-9_]*[ \t]*$/)) {
              name = substr(head, RSTART, RLENGTH); sub(/[ \t]+$/, "", name)
              if (name !~ /^(__|if$|for$|while$|switch$|operator$|return$)/) {
                owndef[p, name] = 1
                local = (anon > 0 || head ~ /(^|[^A-Za-z0-9_])static[^A-Za-z0-9_]/)
                if (fkind[k] == "src" && p ~ /\.(cpp|cc|c)$/ && !local && !((name, m) in defpair)) {
                  defpair[name, m] = 1; ndefs[name]++; defmod[name] = m
                  f = fowner[k]
                  if (!(name in deffloor) || floor[f] < deffloor[name]) { deffloor[name] = floor[f]; defdir[name] = f }
                }
              }
            }
          }
        }
      }
    }
    rest = s
    while (match(rest, /[{}]/)) {
      c = substr(rest, RSTART, 1); rest = substr(rest, RSTART + 1)
      if (c == "{") depth++
      else if (depth > 0) {
        if (isns[depth]) { isns[depth] = 0; nsopen--; anon -= isanon[depth] }
        depth--
      }
    }
  }
  close(root "/" p)
}

# A variable the statement t of file k defines at namespace scope and offers
# to other files: "type name = ...;", "type name[] = {...};", "type name;",
# not static, constexpr or a const object (both stay in their file), not an
# extern declaration, a type, a function or its prototype.
function scan_variable(k, t, brace, semi, m,    head, cut, name, f) {
  cut = length(t) + 1
  if (semi > 0 && semi < cut) cut = semi
  if (brace > 0 && brace < cut) cut = brace
  head = substr(t, 1, cut - 1)
  if (index(head, "=") > 0) head = substr(head, 1, index(head, "=") - 1)
  if (head ~ /\(/) return
  if (head ~ /^[ \t]*(typedef|struct|class|enum|union|using|template|namespace|extern|static|constexpr|friend|public|private|protected|return|case|default|goto)([^A-Za-z0-9_]|$)/) return
  if (head ~ /^[ \t]*const[ \t]/ && head !~ /\*/) return
  sub(/(\[[^]]*\][ \t]*)+$/, "", head); sub(/[ \t]+$/, "", head)
  if (!match(head, /[A-Za-z_][A-Za-z0-9_]*$/)) return
  name = substr(head, RSTART, RLENGTH)
  # a type and a name at least: "int x", "SCREEN_COLORS* p"
  if (substr(head, 1, RSTART - 1) !~ /[A-Za-z0-9_*&>][ \t*&]*$/) return
  if (name ~ /^(__|const$|volatile$|unsigned$|signed$|int$|long$|short$|char$|double$|float$|bool$|void$|auto$)/) return
  owndef[fpath[k], name] = 1
  if ((name, m) in defpair) return
  defpair[name, m] = 1; ndefs[name]++; defmod[name] = m; isvar[name] = 1
  f = fowner[k]
  if (!(name in deffloor) || floor[f] < deffloor[name]) { deffloor[name] = floor[f]; defdir[name] = f }
}

function fault(msg) { print msg; bad = 1 }

# Strong components of a graph (Tarjan). Nodes in gnode[1..gn], edges
# gadj[v, 1..gdeg[v]]; every component of more than one node is numbered in
# comp[v] (0 elsewhere), ncomp counts them.
function tarjan(v,    i, w) {
  tindex[v] = tlow[v] = ++tcount; tstack[++tsp] = v; onstack[v] = 1
  for (i = 1; i <= gdeg[v]; i++) {
    w = gadj[v, i]
    if (!(w in tindex)) { tarjan(w); if (tlow[w] < tlow[v]) tlow[v] = tlow[w] }
    else if (onstack[w] && tindex[w] < tlow[v]) tlow[v] = tindex[w]
  }
  if (tlow[v] == tindex[v]) {
    if (tstack[tsp] == v) { onstack[v] = 0; tsp--; comp[v] = 0; return }
    ncomp++
    do { w = tstack[tsp--]; onstack[w] = 0; comp[w] = ncomp } while (w != v)
  }
}
function components(    i) {
  split("", tindex); split("", tlow); split("", onstack); split("", comp)
  tcount = 0; tsp = 0; ncomp = 0
  for (i = 1; i <= gn; i++) if (!(gnode[i] in tindex)) tarjan(gnode[i])
}
function graph_clear() { split("", gnode); split("", gadj); split("", gdeg); split("", ginode); gn = 0 }
function graph_node(v) { if (!(v in ginode)) { ginode[v] = 1; gnode[++gn] = v; gdeg[v] = 0 } }
function graph_edge(a, b) { graph_node(a); graph_node(b); gadj[a, ++gdeg[a]] = b }

# One circle of a component: the first edges that lead from its first node
# back to it, "a -> b -> ... -> a", with what ties each pair.
function circle_of(c, tie,    start, v, w, i, path, seen, steps) {
  for (i = 1; i <= gn; i++) if (comp[gnode[i]] == c) { start = gnode[i]; break }
  # breadth-first from start back to start, inside the component
  split("", seen); split("", prev); split("", q); q[1] = start; qh = 1; qt = 1; found = ""
  while (qh <= qt && found == "") {
    v = q[qh++]
    for (i = 1; i <= gdeg[v]; i++) {
      w = gadj[v, i]
      if (comp[w] != c) continue
      if (w == start) { found = v; break }
      if (!(w in seen)) { seen[w] = 1; prev[w] = v; q[++qt] = w }
    }
  }
  path = start " (" tie[found, start] ")"; v = found
  while (v != start) { path = v " (" tie[prev[v], v] ") -> " path; v = prev[v] }
  members = ""; nm = 0
  for (i = 1; i <= gn; i++) if (comp[gnode[i]] == c) { members = members " " gnode[i]; nm++ }
  return start " -> " path "; all " nm " in this circle:" members
}

BEGIN {
  n = split(floors, fl, " ")
  for (i = 1; i <= n; i++) { split(fl[i], kv, "="); floor[kv[1]] = kv[2] + 0 }
  n = split(places, pl, " ")
  for (i = 1; i <= n; i++) { split(pl[i], kv, "="); place[kv[1]] = kv[2] }
  nf = 0
  while ((getline line < listfile) > 0) {
    split(line, w, " "); nf++
    fowner[nf] = w[1]; fkind[nf] = w[2]; fpath[nf] = w[3]; known[w[3]] = 1
  }
  # Pass 1: the functions each file defines, and those each module of a
  # folder offers to others (not static, not in an unnamed namespace).
  for (k = 1; k <= nf; k++) if (fpath[k] !~ /CMakeLists\.txt$/) scan_definitions(k)
  # Pass 2: includes, names used and libraries linked, file by file.
  for (k = 1; k <= nf; k++) {
    p = fpath[k]; own = fowner[k]; m = module_of(p); isrc = (fkind[k] == "src")
    if (isrc) holds[own] = 1
    cmake = (p ~ /CMakeLists\.txt$/)
    incomment = 0; ln = 0
    while ((getline raw < (root "/" p)) > 0) {
      ln++
      if (cmake) {
        sub(/#.*/, "", raw)
        while (match(raw, /kx_[a-z_]+/)) {
          dep = substr(raw, RSTART + 3, RLENGTH - 3); raw = substr(raw, RSTART + RLENGTH)
          if (dep in floor) need(own, dep, p ":" ln, "links kx_" dep)
        }
        continue
      }
      if (!incomment && match(raw, /^[ \t]*#[ \t]*include[ \t]*["<][^">]+[">]/)) {
        inc = substr(raw, RSTART, RLENGTH); quoted = (inc ~ /"/)
        sub(/^[^"<]*["<]/, "", inc); sub(/[">]$/, "", inc)
        target = resolve(p, inc, quoted)
        if (target != "") {
          dep = owner_of(target)
          need(own, dep, p ":" ln, "includes " target)
          if (isrc && dep == own && target ~ /\.(h|hpp)$/ && module_of(target) != m)
            tie_modules(own, m, module_of(target), "includes " target)
        } else if (inc ~ /^[a-z_]+\// && !quoted) {
          # <folder/x.h> of a folder of the tree whose file is not there
          dep = inc; sub(/\/.*/, "", dep)
          if (dep in floor) need(own, dep, p ":" ln, "includes " inc)
        }
        continue
      }
      s = strip(raw)
      gsub(/[^A-Za-z0-9_]+/, " ", s)
      nw = split(s, words, " ")
      for (i = 1; i <= nw; i++) {
        name = words[i]
        if (!(name in deffloor) || ((p, name) in owndef)) continue
        if (deffloor[name] > floor[own] && own != "support") {
          if (name in isvar) need(own, defdir[name], p ":" ln, "names " name ", a variable which only folders of higher floors define")
          else need(own, defdir[name], p ":" ln, "names " name "(), which only folders of higher floors define")
          continue
        }
        if (ndefs[name] != 1) continue
        dm = defmod[name]
        if (dm == m) continue
        dep = owner_of(dm)
        what = (name in isvar) ? "names the variable " name " of " dm ".cpp" : "names " name "() of " dm ".cpp"
        if (dep != own) need(own, dep, p ":" ln, what)
        else if (isrc) tie_modules(own, m, dm, (name in isvar) ? "names the variable " name : "names " name "()")
      }
    }
    close(root "/" p)
  }

  # Folders of one floor that need each other in a circle.
  graph_clear()
  for (e in fedge) { split(e, ab, SUBSEP); graph_edge(ab[1], ab[2]) }
  components()
  for (c = 1; c <= ncomp; c++) fault("folders in a circle: " circle_of(c, fwhy))

  # Modules of one folder that need each other in a circle.
  for (f in floor) {
    graph_clear()
    for (e in medge) { split(e, ab, SUBSEP); if (ab[1] == f) graph_edge(ab[2], ab[3]) }
    components()
    for (c = 1; c <= ncomp; c++) fault(f "/: modules in a circle: " circle_of(c, mwhy))
  }
  exit bad
}

# Owner own needs folder dep (at where, because what): fails when dep stands on
# a higher floor, remembers the tie between two folders.
function need(own, dep, where, what) {
  if (own == "support") {
    if (dep != "support" && dep != "platform")
      fault(where ": tests/support " what ", program code above the platform")
    return
  }
  if (dep == "support") return
  if (!(dep in floor)) { fault(where ": " own "/ " what ", and " dep "/ has no floor in the table"); return }
  if (floor[dep] > floor[own]) {
    fault(where ": " own " (floor " floor[own] ") " what ", of " dep " (floor " floor[dep] ")")
    return
  }
  if (dep != own && !((own, dep) in fedge)) { fedge[own, dep] = 1; fwhy[own, dep] = where " " what }
}

function tie_modules(f, a, b, what) {
  if ((f, a, b) in medge) return
  if (f == show) print "tie: " a " -> " b " (" what ")"
  medge[f, a, b] = 1; mwhy[a, b] = what
}
' || bad=1

[ $bad -eq 0 ] && echo "floors: no climbing dependency, no circle of folders or of modules"
exit $bad
