// xm_text.cpp - text form and readable dump of a Querschnitt.
// Every item is keyed by its kind letter, external id and internal number; items
// refer to each other by internal number, so a section read back has the same
// numbers and references. Built-in (extern) lines are written by name only.
// The reader trusts nothing: key words and names are read into bounded buffers,
// every number is one whole token of its kind, every referenced number must
// name an item read before, and any failure frees what was read so far; the
// reason names line, field and token (Field_Refusal).
#include "xmasque/xm_text.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "lib/fieldread.h"
#include "xmasque/xm_item.h"
#include "xmasque/xm_law.h"
#include "xmasque/xm_model.h"

// Flags of a line's type word that exist only in the file.
static const unsigned int FILE_PARAMETER_COUNT = 0x400000;
// This flag is bit 23 and the count flag is bit 22. Both lie between the extern bit (15) and the
// law kind (from bit 24), so they share the type word without touching the typ or the kind.
static const unsigned int FILE_BASE_LINE = 0x800000;
// The closing mark of a name in the file; no name may contain it.
static const char NAME_END[] = "»";

// ---- item keys --------------------------------------------------------------

int XM_Read_Item_Key(FILE* stream, const XM_Item_Kind* kind, XM_Item_Header* out)
{
    // out is written only after the whole key has passed, so a caller never sees a half-filled
    // header after a failure.
    if (!stream || !kind || !out) return 0;
    // Sets the item kind that later refusals name, so it must come before the first field is read.
    Field_Block(kind->name);
    char word[XM_KEY_WORD_MAX + 1] = "";
    int id = 0, number = 0;
    if (!Field_Word(stream, word, sizeof word, "Kennbuchstabe") ||
        !Field_Int(stream, &id, "Kennung") || !Field_Int(stream, &number, "interne Nummer"))
        return 0;
    if (strcmp(word, kind->letter) != 0)
        return Field_Refuse(stream, "Kennbuchstabe \"%s\" statt %s", word, kind->letter);
    out->kind = kind;
    out->id = id;
    out->number = number;
    // The file carries no reference count; references arise again as the items that point at this
    // one are read.
    out->references = 0;
    return 1;
}

// Writes letter, external id and internal number in the order XM_Read_Item_Key takes them. A
// negative fprintf result becomes 0.
int XM_Write_Item_Key(FILE* stream, const void* item)
{
    const XM_Item_Kind* kind = XM_Get_Item_Kind(item);
    if (!stream || !kind) return 0;
    return fprintf(stream, "%s %d %d\n", kind->letter, XM_Get_Item_Id(item),
                   XM_Get_Item_Number(item)) >= 0;
}

// For people only: it prints the kind's full name and the reference count after R, which the key
// reader would not accept.
int XM_Dump_Item_Key(FILE* stream, const void* item)
{
    const XM_Item_Kind* kind = XM_Get_Item_Kind(item);
    if (!stream || !kind) return 0;
    return fprintf(stream, " %s %d (%d, R%d)\n", kind->name, XM_Get_Item_Id(item),
                   XM_Get_Item_Number(item), XM_Get_Reference_Count(item)) >= 0;
}

// ---- parameters by index ----------------------------------------------------
// The file lists the 14 law parameters in their stored order.

static double* _Parameter(XM_Law_Parameters* p, int index)
{
    // The order of this table is the file order, for reading and writing alike. Moving an entry
    // would put stored values into other fields. The index is not checked here; callers keep it
    // below XM_LAW_PARAMETER_COUNT.
    double* fields[XM_LAW_PARAMETER_COUNT] = {
        &p->betaD, &p->betaZ, &p->epsD, &p->epsZ, &p->epsu, &p->epsV, &p->exponent,
        &p->steigung, &p->pre_curvature, &p->pre_angle, &p->residual_ratio,
        &p->softening_ratio, &p->spare[0], &p->spare[1]};
    return fields[index];
}

static double _Parameter_Value(const XM_Law_Parameters* p, int index)
{
    // The cast only lets the writer share the table above; the value is read and never changed
    // through it.
    return *_Parameter(const_cast<XM_Law_Parameters*>(p), index);
}

// ---- readers ----------------------------------------------------------------
// Every field is read with the strict field readers: an integer field takes
// only a decimal integer, a real field only a finite number, so a lost or
// surplus token is refused where it stands (naming line, field and token in
// Field_Refusal) instead of shifting the fields after it into the wrong items.

// The item of a number that the section does not hold (read before): refused.
static int _Unknown(FILE* stream, const char* what, int number)
{
    // The result of Field_Refuse is handed on, so a caller that returns int can refuse and leave
    // in one statement.
    return Field_Refuse(stream, "%s mit der internen Nummer %d ist nicht (vorher) gelesen", what, number);
}

Querschnittsknoten* XM_Read_Node(FILE* stream, Querschnitt* section)
{
    XM_Item_Header key;
    double y = 0.0, z = 0.0;
    // Key and coordinates are read before the node is created, so these early returns have nothing
    // to free.
    if (!XM_Read_Item_Key(stream, &XM_Kind_Querschnittsknoten, &key)) return nullptr;
    if (!Field_Finite(stream, &y, "y") || !Field_Finite(stream, &z, "z")) return nullptr;
    Querschnittsknoten* node = XM_New_Node(key.id, y, z);
    if (!node) return nullptr;
    XM_Copy_Item_Header(&node->header, &key);
    // Without a section the node is returned on its own and the caller must free it. With one, a
    // successful add leaves it to the section, and a failed add leaves it to be freed here.
    if (section && !XM_Add_Node(section, node)) {
        XM_Free_Node(node);
        return nullptr;
    }
    return node;
}

// A node of the section by its number; null with the reason when there is none.
static Querschnittsknoten* _Node(FILE* stream, Querschnitt* section, int number)
{
    Querschnittsknoten* node = XM_Find_Node_By_Number(section, number);
    if (!node) _Unknown(stream, "Knoten", number);
    return node;
}

static Querschnittskante* _Edge(FILE* stream, Querschnitt* section, int number)
{
    Querschnittskante* edge = XM_Find_Edge_By_Number(section, number);
    if (!edge) _Unknown(stream, "Kante", number);
    return edge;
}

Querschnittskante* XM_Read_Edge(FILE* stream, Querschnitt* section)
{
    XM_Item_Header key;
    int arc = 0, start = 0, end = 0;
    double sagitta = 0.0;
    // The section is required here, unlike for a node, because the end nodes can only be found in
    // it by number.
    if (!section || !XM_Read_Item_Key(stream, &XM_Kind_Querschnittskante, &key)) return nullptr;
    // The arc mark is read to keep the fields in step; the edge itself is built from the sagitta.
    if (!Field_Int(stream, &arc, "Bogenmarke") || !Field_Int(stream, &start, "Anfangsknoten") ||
        !Field_Int(stream, &end, "Endknoten") || !Field_Finite(stream, &sagitta, "Stich"))
        return nullptr;
    Querschnittsknoten* a = _Node(stream, section, start);
    // The end node is looked up only when the start node was found, so the refusal names the first
    // missing number and is not replaced by a second one.
    Querschnittsknoten* b = a ? _Node(stream, section, end) : nullptr;
    if (!a || !b) return nullptr;
    Querschnittskante* edge = XM_New_Edge(key.id, a, b, sagitta);
    if (!edge) return nullptr;
    XM_Copy_Item_Header(&edge->header, &key);
    if (!XM_Add_Edge(section, edge)) {
        XM_Free_Edge(edge);
        return nullptr;
    }
    return edge;
}

// count values, the first 14 kept; a count of 0 gives zeros.
static int _Read_Parameters(FILE* stream, int count, XM_Law_Parameters* p)
{
    // Clearing first gives every parameter beyond count the value 0. With count 10 the fields up
    // to pre_angle are read, and both ratios and the spares stay 0.
    memset(p, 0, sizeof(*p));
    for (int i = 0; i < count; i++) {
        double value = 0.0;
        if (!Field_Finite(stream, &value, "Parameter")) return 0;
        // Surplus values are still consumed so that the next field starts at the right token: with
        // count 16 the last two are read and dropped.
        if (i < XM_LAW_PARAMETER_COUNT) *_Parameter(p, i) = value;
    }
    return 1;
}

// The type word: a whole integer token, decimal, octal or hexadecimal
// (0x400002), as the format has always taken it.
static int _Read_Type_Word(FILE* stream, int* word)
{
    char text[24];
    if (!Field_Word(stream, text, sizeof text, "Typwort")) return 0;
    char* end = nullptr;
    errno = 0;
    // Base 0 lets the prefix choose the notation: 0x400002 gives 4194306 and 010 gives 8. errno is
    // cleared before the call because strtol sets it only on overflow.
    const long value = strtol(text, &end, 0);
    // Refuses a token without digits as well as one with something left behind the number, such as
    // 12x.
    if (end == text || *end != 0)
        return Field_Refuse(stream, "Typwort \"%s\" ist keine ganze Zahl", text);
    // Both tests are needed because the width of long depends on the platform: ERANGE catches
    // overflow where long is as wide as int, the comparisons where it is wider.
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX)
        return Field_Refuse(stream, "Typwort %s liegt außerhalb des Bereichs ganzer Zahlen", text);
    *word = (int)value;
    return 1;
}

// Type word, name and parameters of a line; the name is bounded and must end with ».
static int _Read_Line_Values(FILE* stream, unsigned int* type, char* name,
                             XM_Law_Parameters* p)
{
    int word = 0;
    // Stays -1 unless the scan gets past the closing mark. fscanf already returns 1 once the name
    // is stored and does not count %n, so only this value shows that the mark was there.
    int end = -1;
    if (!_Read_Type_Word(stream, &word)) return 0;
    // The width 99 must match XM_NAME_MAX, since the caller's buffer holds that many characters
    // plus the terminator.
    if (fscanf(stream, " «%99[^»]»%n", name, &end) != 1 || end < 0)
        return Field_Refuse(stream, "nach dem Typwort fehlt der Name in « », höchstens 99 Zeichen");
    *type = (unsigned int)word;
    // An extern line has no parameter list in the file, so its values come from the built-in line
    // of that name, and reading stops here even if the count flag is set.
    if (*type & XM_LINE_EXTERN) {
        const Spannungsdehnungslinie* builtin = XM_Find_Builtin_Line(name);
        if (!builtin) return Field_Refuse(stream, "keine eingebaute Linie heißt \"%s\"", name);
        *p = builtin->params;
        return 1;
    }
    // Without the count flag the list has ten values and no count in front. With it the count is
    // read first, and a count of 0 is allowed.
    int count = 10;
    if ((*type & FILE_PARAMETER_COUNT) && !Field_Int(stream, &count, "Parameteranzahl")) return 0;
    if (count < 0) return Field_Refuse(stream, "Parameteranzahl %d ist negativ", count);
    return _Read_Parameters(stream, count, p);
}

// Reads the base fields of a line that has the file flag 0x800000.
static int _Read_Base(FILE* stream, Querschnitt* section, Spannungsdehnungslinie* line)
{
    double factor = 0.0;
    int number = 0;
    if (!Field_Finite(stream, &factor, "Basisfaktor") || !Field_Int(stream, &number, "Basislinie"))
        return 0;
    // The factor is kept even when the number is 0 or negative, which means that the line has no
    // base.
    line->base_factor = factor;
    if (number <= 0) return 1;
    // The line being read has not been added to the section yet, so only lines earlier in the file
    // can serve as its base. Without a section a positive number is refused.
    Spannungsdehnungslinie* base =
        section ? XM_Find_Stress_Strain_Line_By_Number(section, number) : nullptr;
    if (!base) return _Unknown(stream, "Basislinie", number);
    return XM_Set_Base_Line(line, base, factor);
}

// Works in the order key, type word with name and parameters, creation, base, header, adding. Once
// the line exists, each failure has to free it; before that there is nothing to release. Without a
// section the caller owns the result.
Spannungsdehnungslinie* XM_Read_Stress_Strain_Line(FILE* stream, Querschnitt* section)
{
    XM_Item_Header key;
    unsigned int type = 0;
    char name[XM_NAME_MAX + 1] = "";
    XM_Law_Parameters params;
    if (!XM_Read_Item_Key(stream, &XM_Kind_Spannungsdehnungslinie, &key)) return nullptr;
    if (!_Read_Line_Values(stream, &type, name, &params)) return nullptr;
    // Removes the two flags that only describe the file layout: 0x400002 is stored as 2. The full
    // word is still needed below to decide whether base fields follow.
    const unsigned int stored = type & ~(FILE_PARAMETER_COUNT | FILE_BASE_LINE);
    Spannungsdehnungslinie* line = XM_New_Stress_Strain_Line(key.id, stored, name, &params);
    if (!line) return nullptr;
    if ((type & FILE_BASE_LINE) && !_Read_Base(stream, section, line)) {
        XM_Free_Stress_Strain_Line(line);
        return nullptr;
    }
    XM_Copy_Item_Header(&line->header, &key);
    if (section && !XM_Add_Stress_Strain_Line(section, line)) {
        XM_Free_Stress_Strain_Line(line);
        return nullptr;
    }
    return line;
}

static int _Read_Count(FILE* stream, int* count, const char* name)
{
    if (!Field_Int(stream, count, name)) return 0;
    // A count of 0 passes and gives an empty list. A negative one is refused, since the loops
    // would silently read nothing for it.
    return *count >= 0 || Field_Refuse(stream, "%s %d ist negativ", name, *count);
}

// Adds each point to the group as soon as it is read. On failure the group is left partly filled,
// and _Read_Group_Body frees it.
static int _Read_Points(FILE* stream, Querschnitt* section, Querschnittsgruppe* group)
{
    int count = 0;
    if (!_Read_Count(stream, &count, "Punktanzahl")) return 0;
    for (int i = 0; i < count; i++) {
        int number = 0;
        double area = 0.0;
        if (!Field_Int(stream, &number, "Knoten") || !Field_Finite(stream, &area, "Fläche")) return 0;
        Querschnittsknoten* node = _Node(stream, section, number);
        if (!node || !XM_Add_Point(group, node, area)) return 0;
    }
    return 1;
}

// An area stores only edge numbers, with no value beside them, and the edges join the group in
// file order.
static int _Read_Area_Edges(FILE* stream, Querschnitt* section, Querschnittsgruppe* group)
{
    int count = 0;
    if (!_Read_Count(stream, &count, "Kantenanzahl")) return 0;
    for (int i = 0; i < count; i++) {
        int number = 0;
        if (!Field_Int(stream, &number, "Kante")) return 0;
        Querschnittskante* edge = _Edge(stream, section, number);
        if (!edge || !XM_Add_Edge_To_Area(group, edge)) return 0;
    }
    return 1;
}

static int _Read_Line_Items(FILE* stream, Querschnitt* section, Querschnittsgruppe* group)
{
    int count = 0;
    if (!_Read_Count(stream, &count, "Linienanzahl")) return 0;
    for (int i = 0; i < count; i++) {
        int number = 0;
        double thickness = 0.0;
        if (!Field_Int(stream, &number, "Kante") || !Field_Finite(stream, &thickness, "Dicke")) return 0;
        Querschnittskante* edge = _Edge(stream, section, number);
        if (!edge || !XM_Add_Line_Item(group, edge, thickness)) return 0;
    }
    return 1;
}

// The group of the given type with its members; null on any failure.
static Querschnittsgruppe* _Read_Group_Body(FILE* stream, Querschnitt* section, int type,
                                            int id, Spannungsdehnungslinie* line)
{
    // A circle is handled apart because centre and radius must be known before the group can be
    // created, and it has no member list. The radius may be negative, which subtracts the disc.
    if (type == XM_GROUP_CIRCLE) {
        int number = 0;
        double radius = 0.0;
        if (!Field_Int(stream, &number, "Mittelpunkt") || !Field_Finite(stream, &radius, "Radius"))
            return nullptr;
        Querschnittsknoten* centre = _Node(stream, section, number);
        return centre ? XM_New_Circle_Group(id, line, centre, radius) : nullptr;
    }
    Querschnittsgruppe* group = nullptr;
    // Starts at 0 so that a type matching no branch ends as a failure instead of returning a null
    // group as success.
    int ok = 0;
    if (type == XM_GROUP_POINTS) {
        group = XM_New_Point_Group(id, line);
        ok = group && _Read_Points(stream, section, group);
    } else if (type == XM_GROUP_AREA) {
        group = XM_New_Area_Group(id, line);
        ok = group && _Read_Area_Edges(stream, section, group);
    } else if (type == XM_GROUP_LINES) {
        group = XM_New_Line_Group(id, line);
        ok = group && _Read_Line_Items(stream, section, group);
    }
    // Reached both when creation failed and when a member was refused; the members already added
    // go with the group.
    if (!ok) {
        XM_Free_Group(group);
        return nullptr;
    }
    return group;
}

Querschnittsgruppe* XM_Read_Group(FILE* stream, Querschnitt* section)
{
    XM_Item_Header key;
    int type = 0, line_number = 0;
    if (!section || !XM_Read_Item_Key(stream, &XM_Kind_Querschnittsgruppe, &key)) return nullptr;
    if (!Field_Int(stream, &type, "Gruppenart") || !Field_Int(stream, &line_number, "Linie"))
        return nullptr;
    // Checked before the body is read, because the type decides which fields follow. The test
    // relies on the group types being consecutive, 0 to 3.
    if (type < XM_GROUP_POINTS || type > XM_GROUP_LINES) {
        Field_Refuse_Range(stream, "Gruppenart", type, XM_GROUP_POINTS, XM_GROUP_LINES);
        return nullptr;
    }
    // A group cannot exist without its line, so the number must belong to a line read earlier.
    Spannungsdehnungslinie* line = XM_Find_Stress_Strain_Line_By_Number(section, line_number);
    if (!line) {
        _Unknown(stream, "Spannungsdehnungslinie", line_number);
        return nullptr;
    }
    Querschnittsgruppe* group = _Read_Group_Body(stream, section, type, key.id, line);
    if (!group) return nullptr;
    XM_Copy_Item_Header(&group->header, &key);
    if (!XM_Add_Group(section, group)) {
        XM_Free_Group(group);
        return nullptr;
    }
    return group;
}

// A count, then that many items of one kind, each added to the section.
static int _Read_Items(FILE* stream, Querschnitt* section, const char* name,
                       void* (*read)(FILE*, Querschnitt*))
{
    int count = 0;
    // The count belongs to the section, but the block name may still be that of the last item
    // read, so it is set back for the refusal text.
    Field_Block("Querschnitt");
    if (!_Read_Count(stream, &count, name)) return 0;
    // The returned pointer is only tested for null, as the reader has already added the item to
    // the section. The first failure ends the loop.
    for (int i = 0; i < count; i++)
        if (!read(stream, section)) return 0;
    return 1;
}

// These four wrappers give the typed readers one common signature. Casting the readers' own
// function pointers instead would make the call undefined, because their return types differ.
static void* _Read_Node_Item(FILE* s, Querschnitt* q) { return XM_Read_Node(s, q); }
static void* _Read_Edge_Item(FILE* s, Querschnitt* q) { return XM_Read_Edge(s, q); }
static void* _Read_Line_Item(FILE* s, Querschnitt* q) { return XM_Read_Stress_Strain_Line(s, q); }
static void* _Read_Group_Item(FILE* s, Querschnitt* q) { return XM_Read_Group(s, q); }

Querschnitt* XM_Read_Querschnitt(FILE* stream)
{
    XM_Item_Header key;
    // Removes the reason left by an earlier read, so that whatever Field_Refusal holds afterwards
    // belongs to this one.
    Field_Clear();
    if (!XM_Read_Item_Key(stream, &XM_Kind_Querschnitt, &key)) return nullptr;
    Querschnitt* section = XM_New_Querschnitt(key.id, 0);
    if (!section) return nullptr;
    XM_Copy_Item_Header(&section->header, &key);
    // The order is fixed by the references: edges need nodes, and groups need lines together with
    // nodes or edges. The || chain stops at the first block that fails, so no later block is read
    // from a wrong position.
    if (!_Read_Items(stream, section, "Knotenanzahl", _Read_Node_Item) ||
        !_Read_Items(stream, section, "Kantenanzahl", _Read_Edge_Item) ||
        !_Read_Items(stream, section, "Linienanzahl", _Read_Line_Item) ||
        !_Read_Items(stream, section, "Gruppenanzahl", _Read_Group_Item)) {
        XM_Free_Querschnitt(section);
        return nullptr;
    }
    return section;
}

// ---- writers ----------------------------------------------------------------

int XM_Write_Node(FILE* stream, const Querschnittsknoten* node)
{
    // Coordinates are written with six significant digits, so 1.2345678 is stored as 1.23457.
    if (!stream || !node || !XM_Write_Item_Key(stream, node)) return 0;
    return fprintf(stream, "%.6g %.6g\n", node->y, node->z) >= 0;
}

int XM_Write_Edge(FILE* stream, const Querschnittskante* edge)
{
    // The end nodes are checked before the key is written, so an incomplete edge leaves no partial
    // record in the file.
    if (!stream || !edge || !edge->start || !edge->end) return 0;
    if (!XM_Write_Item_Key(stream, edge)) return 0;
    // The nodes are named by internal number because external ids need not be unique.
    return fprintf(stream, "%d %d %d %.6g\n", edge->arc, edge->start->header.number,
                   edge->end->header.number, edge->sagitta) >= 0;
}

// A name that the reader could not take back (empty, too long, or holding the
// closing mark) is refused rather than written into an unreadable file.
static int _Name_Readable(const char* name)
{
    // The length is counted in bytes and may be 1 to 99, the same limit as the width in the
    // reader's scan format.
    const size_t length = strlen(name);
    return length > 0 && length <= (size_t)XM_NAME_MAX && !strstr(name, NAME_END);
}

int XM_Write_Stress_Strain_Line(FILE* stream, const Spannungsdehnungslinie* line)
{
    if (!stream || !line) return 0;
    const char* name = line->name ? line->name : "???";
    if (!_Name_Readable(name) || !XM_Write_Item_Key(stream, line)) return 0;
    // Requires a positive number as well as the pointer, because _Read_Base takes 0 or less to
    // mean no base.
    const bool with_base = line->base && line->base_number > 0;
    // The count flag is set on every line, since without it the reader would expect ten values,
    // not fourteen. Type 1 becomes 0x400001, written as 4194305; with a base it becomes 0xC00001,
    // written as 12582913.
    unsigned int type = line->type | FILE_PARAMETER_COUNT;
    if (with_base) type |= FILE_BASE_LINE;
    // Written as a signed int because the reader accepts only the int range. A law kind of 128 or
    // more sets the top bit and gives a negative number, which the reader casts back to the same
    // bits.
    if (fprintf(stream, "%d «%s»\n", (int)type, name) < 0) return 0;
    // Must mirror the extern branch of _Read_Line_Values, which expects no list; values written
    // here would be taken for the fields that follow.
    if (!(line->type & XM_LINE_EXTERN)) {
        if (fprintf(stream, " %d", XM_LAW_PARAMETER_COUNT) < 0) return 0;
        for (int i = 0; i < XM_LAW_PARAMETER_COUNT; i++)
            if (fprintf(stream, " %.6g", _Parameter_Value(&line->params, i)) < 0) return 0;
        if (fprintf(stream, "\n") < 0) return 0;
    }
    if (with_base && fprintf(stream, " %lf %d\n", line->base_factor, line->base_number) < 0)
        return 0;
    return 1;
}

static int _Write_Members(FILE* stream, const Querschnittsgruppe* group)
{
    const int count = PtrArr_Count(group->members);
    if (fprintf(stream, "%d\n", count) < 0) return 0;
    for (int i = 0; i < count; i++) {
        const void* member = PtrArr_Get(group->members, i);
        // The count is already in the file, so a missing member cannot be skipped; the reader
        // would then take the next record for the lacking entry.
        if (!member) return 0;
        // Stays negative when a point has no node or a line item has no edge, so that case fails
        // just like a write error.
        int written = -1;
        if (group->type == XM_GROUP_POINTS) {
            const XM_Point_Item* p = static_cast<const XM_Point_Item*>(member);
            if (p->node) written = fprintf(stream, "%d %.6g\n", p->node->header.number, p->area);
        } else if (group->type == XM_GROUP_AREA) {
            // The members of an area are the edges themselves, not items that wrap them, so the
            // number comes straight from the item header.
            written = fprintf(stream, "%d\n", XM_Get_Item_Number(member));
        } else {
            const XM_Line_Item* l = static_cast<const XM_Line_Item*>(member);
            if (l->edge)
                written = fprintf(stream, "%d %.6g\n", l->edge->header.number, l->thickness);
        }
        if (written < 0) return 0;
    }
    return 1;
}

int XM_Write_Group(FILE* stream, const Querschnittsgruppe* group)
{
    // The line is required because its number is part of the record and the reader refuses a group
    // without it.
    if (!stream || !group || !group->line || !XM_Write_Item_Key(stream, group)) return 0;
    if (fprintf(stream, "%d %d\n", group->type, group->line->header.number) < 0) return 0;
    if (group->type == XM_GROUP_CIRCLE) {
        if (!group->centre) return 0;
        return fprintf(stream, "%d %.6g\n", group->centre->header.number, group->radius) >= 0;
    }
    if (!group->members) return 0;
    return _Write_Members(stream, group);
}

int XM_Write_Querschnitt(FILE* stream, const Querschnitt* section)
{
    // Writes the four blocks in the order XM_Read_Querschnitt reads them, each led by its count.
    // An item that cannot be written ends the whole output with 0, leaving the earlier text in the
    // stream.
    if (!stream || !section || !XM_Write_Item_Key(stream, section)) return 0;
    const int nodes = XM_Count_Nodes(section);
    if (fprintf(stream, "%d\n", nodes) < 0) return 0;
    for (int i = 0; i < nodes; i++)
        if (!XM_Write_Node(stream, XM_Get_Node(section, i))) return 0;
    const int edges = XM_Count_Edges(section);
    if (fprintf(stream, "%d\n", edges) < 0) return 0;
    for (int i = 0; i < edges; i++)
        if (!XM_Write_Edge(stream, XM_Get_Edge(section, i))) return 0;
    const int lines = XM_Count_Stress_Strain_Lines(section);
    if (fprintf(stream, "%d\n", lines) < 0) return 0;
    for (int i = 0; i < lines; i++)
        if (!XM_Write_Stress_Strain_Line(stream, XM_Get_Stress_Strain_Line(section, i))) return 0;
    const int groups = XM_Count_Groups(section);
    if (fprintf(stream, "%d\n", groups) < 0) return 0;
    for (int i = 0; i < groups; i++)
        if (!XM_Write_Group(stream, XM_Get_Group(section, i))) return 0;
    // fprintf may only have filled the buffer, so an error such as a full disk can first show up
    // in this flush.
    return fflush(stream) == 0;
}

// ---- dump -------------------------------------------------------------------

int XM_Dump_Node(FILE* stream, const Querschnittsknoten* node)
{
    if (!stream || !node || !XM_Dump_Item_Key(stream, node)) return 0;
    return fprintf(stream, "     y = %.6g, z = %.6g\n", node->y, node->z) >= 0;
}

int XM_Dump_Edge(FILE* stream, const Querschnittskante* edge)
{
    if (!stream || !edge || !XM_Dump_Item_Key(stream, edge)) return 0;
    // Shows the external ids of the end nodes, whereas the text form stores their internal
    // numbers.
    return fprintf(stream, "     type = %d, anf = %d, end = %d, stich = %.6g\n", edge->arc,
                   XM_Get_Item_Id(edge->start), XM_Get_Item_Id(edge->end), edge->sagitta) >= 0;
}

int XM_Dump_Stress_Strain_Line(FILE* stream, const Spannungsdehnungslinie* line)
{
    if (!stream || !line || !XM_Dump_Item_Key(stream, line)) return 0;
    const XM_Law_Parameters& p = line->params;
    // Splits the type word for reading: 0x2008001 prints typ 1, fkt 2 and extern. From here on rc
    // stops the output at the first failed print.
    int rc = fprintf(stream, "     typ = %d, fkt = %d (%s)\n", (int)(line->type & XM_LINE_TYP_MASK),
                     (int)(line->type >> XM_LINE_FKT_SHIFT),
                     (line->type & XM_LINE_EXTERN) ? "extern" : "intern");
    if (rc >= 0) rc = fprintf(stream, "     name = %s\n", line->name ? line->name : "???");
    if (rc >= 0) rc = fprintf(stream, "     betaD = %.6g (Druckfestigkeit in kN/m2)\n", p.betaD);
    if (rc >= 0) rc = fprintf(stream, "     betaZ = %.6g (Zugfestigkeit in kN/m2)\n", p.betaZ);
    if (rc >= 0)
        rc = fprintf(stream, "     epsD = %.6g (Dehnung bei Erreichen der Druckfestigkeit in mm/m)\n",
                     p.epsD);
    if (rc >= 0)
        rc = fprintf(stream, "     epsZ = %.6g (Dehnung bei Erreichen der Zugfestigkeit in mm/m)\n",
                     p.epsZ);
    if (rc >= 0) rc = fprintf(stream, "     epsu = %.6g (Grenzdehnung in mm/m)\n", p.epsu);
    if (rc >= 0) rc = fprintf(stream, "     epsV = %.6g (Vordehnung in mm/m)\n", p.epsV);
    if (rc >= 0)
        rc = fprintf(stream, "     exponent = %.6g (Exponent bis zum Erreichen der Rechenfestigkeit)\n",
                     p.exponent);
    // The dump ends with the eighth parameter; the pre-strain curvature and angle, the two ratios
    // and the spares are not shown.
    if (rc >= 0) rc = fprintf(stream, "     steigung = %.6g (Steigung ftd/fyk)\n", p.steigung);
    return rc >= 0;
}

static int _Dump_Members(FILE* stream, const Querschnittsgruppe* group)
{
    const int count = PtrArr_Count(group->members);
    int title = 0;
    if (group->type == XM_GROUP_POINTS)
        title = fprintf(stream, " Querschnittspunktgruppe mit %d Punkten:\n", count);
    else if (group->type == XM_GROUP_AREA)
        title = fprintf(stream, " Querschnittsflaeche mit %d Kanten:\n", count);
    else
        title = fprintf(stream, " Querschnittsliniengruppe mit %d Linien:\n", count);
    if (title < 0) return 0;
    for (int i = 0; i < count; i++) {
        const void* member = PtrArr_Get(group->members, i);
        // The dump passes over an empty slot where the writer gives up, so the title may announce
        // more members than are listed.
        if (!member) continue;
        int ok = 1;
        if (group->type == XM_GROUP_POINTS) {
            const XM_Point_Item* p = static_cast<const XM_Point_Item*>(member);
            ok = fprintf(stream, " Flaeche %.6g bei ", p->area) >= 0 &&
                 XM_Dump_Item_Key(stream, p->node);
        } else if (group->type == XM_GROUP_AREA) {
            ok = XM_Dump_Item_Key(stream, member);
        } else {
            const XM_Line_Item* l = static_cast<const XM_Line_Item*>(member);
            ok = fprintf(stream, " Dicke %.6g bei ", l->thickness) >= 0 &&
                 XM_Dump_Item_Key(stream, l->edge);
        }
        if (!ok) return 0;
    }
    return 1;
}

int XM_Dump_Group(FILE* stream, const Querschnittsgruppe* group)
{
    if (!stream || !group || !XM_Dump_Item_Key(stream, group)) return 0;
    // A group without a line can still be dumped; the entry is simply left out.
    if (group->line && !XM_Dump_Item_Key(stream, group->line)) return 0;
    if (group->type == XM_GROUP_CIRCLE) {
        return fprintf(stream, " Querschnittskreis mit Radius %.6g und ", group->radius) >= 0 &&
               XM_Dump_Item_Key(stream, group->centre);
    }
    // An unknown type or a missing member list counts as success, since the key and the line have
    // been printed and there is nothing more to show.
    if (group->type < XM_GROUP_POINTS || group->type > XM_GROUP_LINES || !group->members)
        return 1;
    return _Dump_Members(stream, group);
}

int XM_Dump_Querschnitt(FILE* stream, const Querschnitt* section)
{
    if (!stream || !section || !XM_Dump_Item_Key(stream, section)) return 0;
    // ok carries the state through the whole dump: after one failed print the && chains and loop
    // conditions skip all the rest.
    int ok = fprintf(stream, " Groesste interne Elementnummer: %d\n", section->largest_number) >= 0;
    ok = ok && fprintf(stream, " *** %d Querschnittsknoten ***\n", XM_Count_Nodes(section)) >= 0;
    // Empty slots are skipped, though the heading above counts them.
    for (int i = 0; ok && i < XM_Count_Nodes(section); i++)
        if (XM_Get_Node(section, i)) ok = XM_Dump_Node(stream, XM_Get_Node(section, i));
    ok = ok && fprintf(stream, " *** %d Querschnittskanten ***\n", XM_Count_Edges(section)) >= 0;
    for (int i = 0; ok && i < XM_Count_Edges(section); i++)
        if (XM_Get_Edge(section, i)) ok = XM_Dump_Edge(stream, XM_Get_Edge(section, i));
    ok = ok && fprintf(stream, " *** %d Spannungsdehnungslinien ***\n",
                       XM_Count_Stress_Strain_Lines(section)) >= 0;
    for (int i = 0; ok && i < XM_Count_Stress_Strain_Lines(section); i++)
        if (XM_Get_Stress_Strain_Line(section, i))
            ok = XM_Dump_Stress_Strain_Line(stream, XM_Get_Stress_Strain_Line(section, i));
    ok = ok && fprintf(stream, " *** %d Querschnittsgruppen ***\n", XM_Count_Groups(section)) >= 0;
    for (int i = 0; ok && i < XM_Count_Groups(section); i++)
        if (XM_Get_Group(section, i)) ok = XM_Dump_Group(stream, XM_Get_Group(section, i));
    // Unlike XM_Write_Querschnitt this does not flush, so an error still held in the buffer is not
    // reported here.
    return ok;
}
