// dwqb_cells.cpp - plain-mode cell search and the outline-mode cells buffer.
// The search is breadth-first from the first node: a line to a node not yet
// queued is a tree edge; a line to a queued node Q from the entry P closes a
// cycle, the cell A -> ... -> R -> Q -> P -> ... -> A, where R is the entry Q
// was reached from before and A the lowest common ancestor of R and P in the
// search tree. For a connected graph the number of cells is
// lines - nodes + 1. The cell table and the lists of a queue entry are fixed
// tables; a section that would overflow them is refused, never written past.
#include "dwqb/dwqb_cells.h"

#include <climits>
#include <cstdio>
#include <vector>

#include "lib/memhelp.h"

// A directed edge of a cell in queue indices.
struct Edge_Step {
    int from;
    int to;
};

static DWQB_Cell_Search* _Search(void)
{
    return &DWQB_Model.cell_search;
}

static void _Give_Back_Edges(DWQB_Cell_Edge* edge)
{
    DWQB_Cell_Search* search = _Search();
    while (edge) {
        DWQB_Cell_Edge* next = edge->next;
        edge->next = search->free_edges;
        search->free_edges = edge;
        edge = next;
    }
}

void DWQB_Release_Cell_Chains(void)
{
    DWQB_Cell_Search* search = _Search();
    for (int i = 0; i <= search->last_cell && i < DWQB_MAX_CELLS; ++i) {
        _Give_Back_Edges(search->cell[i]);
        search->cell[i] = nullptr;
    }
    search->last_cell = -1;
    search->queue_fill = 0;
}

// Ends a search that cannot be completed: no cells, the given count, and the
// pending error when there is one.
static int _Fail_Search(int count, int error)
{
    DWQB_Release_Cell_Chains();
    DWQB_Model.cell_count = count;
    if (error) DWQB_Model.error_code = error;
    return count;
}

static int _Refuse_Full(const char* what, int limit)
{
    DWQB_Report("Zellensuche abgebrochen: mehr als %d %s", limit, what);
    return _Fail_Search(-3, DWQB_ERROR_TABLE_FULL);
}

static int _Refuse_No_Memory(void)
{
    DWQB_Report("Zellensuche abgebrochen: kein Speicher");
    return _Fail_Search(-2, DWQB_ERROR_NO_MEMORY);
}

static int _Grow_Queue(int entries)
{
    DWQB_Cell_Search* search = _Search();
    if (search->queue_capacity >= entries) return 1;
    if (entries > INT_MAX / (int)sizeof(DWQB_Queue_Entry)) return 0;
    void* grown = Mem_Realloc(DWQB_MEM_ARGS, search->queue,
                              entries * (int)sizeof(DWQB_Queue_Entry));
    if (!grown) return 0;
    search->queue = (DWQB_Queue_Entry*)grown;
    search->queue_capacity = entries;
    return 1;
}

static int _Parent(int entry)
{
    return entry == 0 ? -1 : _Search()->queue[entry].reached_from[0];
}

// The first line of the list that joins the two nodes, in either direction.
static DWQB_Line* _Joining_Line(const DWQB_Node* p, const DWQB_Node* q)
{
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next)
        if ((line->a == p && line->b == q) || (line->a == q && line->b == p)) return line;
    printf("Chaos: keine (Zell)-Linie gefunden!\n");
    return nullptr;
}

// The cycle R -> Q -> P closed by a line, as steps starting with the one
// that arrives at A and then running once around from A.
static std::vector<Edge_Step> _Cycle_Steps(int r, int q, int p)
{
    std::vector<int> up_p;
    for (int e = p; e >= 0; e = _Parent(e)) up_p.push_back(e);
    std::vector<int> up_r;
    for (int e = r; e >= 0; e = _Parent(e)) {
        up_r.push_back(e);
        bool common = false;
        for (int x : up_p) common = common || x == e;
        if (common) break;
    }
    int a = up_r.back();
    while (up_p.back() != a) up_p.pop_back();

    std::vector<Edge_Step> steps;
    for (size_t i = up_r.size() - 1; i >= 1; --i) steps.push_back({up_r[i], up_r[i - 1]});
    steps.push_back({r, q});
    steps.push_back({q, p});
    for (size_t i = 0; i + 1 < up_p.size(); ++i) steps.push_back({up_p[i], up_p[i + 1]});
    steps.insert(steps.begin(), steps.back());
    steps.pop_back();
    return steps;
}

// Builds the doubly linked, open chain of a cell into the next table slot.
static int _Build_Cell(int r, int q, int p)
{
    DWQB_Cell_Search* search = _Search();
    if (search->last_cell + 1 >= DWQB_MAX_CELLS) return _Refuse_Full("Zellen", DWQB_MAX_CELLS);
    int slot = ++search->last_cell;
    search->cell[slot] = nullptr;
    DWQB_Cell_Edge* last = nullptr;
    for (const Edge_Step& step : _Cycle_Steps(r, q, p)) {
        DWQB_Cell_Edge* edge = search->free_edges;
        if (edge) search->free_edges = edge->next;
        else edge = (DWQB_Cell_Edge*)Mem_Malloc(DWQB_MEM_ARGS, (int)sizeof(DWQB_Cell_Edge));
        if (!edge) return _Refuse_No_Memory();
        edge->from = search->queue[step.from].node;
        edge->to = search->queue[step.to].node;
        edge->line = _Joining_Line(edge->from, edge->to);
        edge->prev = last;
        edge->next = nullptr;
        if (last) last->next = edge;
        else search->cell[slot] = edge;
        last = edge;
    }
    return 0;
}

// Handles one unvisited line at the node of entry p; a negative result ends
// the search.
static int _Search_Line(int p, DWQB_Node* other, int node_count)
{
    DWQB_Cell_Search* search = _Search();
    DWQB_Queue_Entry* from = &search->queue[p];
    for (int q = 0; q < node_count; ++q) {
        DWQB_Queue_Entry* entry = &search->queue[q];
        if (entry->node && entry->node != other) continue;
        if (from->neighbour_count >= DWQB_MAX_NODE_LINKS)
            return _Refuse_Full("Linien an einem Knoten", DWQB_MAX_NODE_LINKS);
        if (!entry->node) {
            entry->node = other;
            entry->reached_from[0] = p;
            entry->reached_count = 1;
            from->neighbours[from->neighbour_count++] = q;
            return 0;
        }
        if (entry->reached_count >= DWQB_MAX_NODE_LINKS)
            return _Refuse_Full("Linien an einem Knoten", DWQB_MAX_NODE_LINKS);
        entry->reached_from[entry->reached_count++] = p;
        int r = entry->reached_from[entry->reached_count - 2];
        from->neighbours[from->neighbour_count++] = q;
        return _Build_Cell(r, q, p);
    }
    return 0;
}

int _Find_Cells(void)
{
    DWQB_Cell_Search* search = _Search();
    DWQB_Release_Cell_Chains();
    int node_count = 0;
    for (DWQB_Node* node = DWQB_Model.first_node; node; node = node->next, ++node_count)
        node->mark = 0;
    for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) line->visit = 0;
    if (!_Grow_Queue(node_count)) return _Refuse_No_Memory();
    if (node_count == 0) return DWQB_Model.cell_count = 0;

    for (int i = 0; i < node_count; ++i) {
        DWQB_Queue_Entry* entry = &search->queue[i];
        entry->node = nullptr;
        entry->reached_count = entry->neighbour_count = entry->kept_reached_count = 0;
    }
    search->queue[0].node = DWQB_Model.first_node;
    search->queue_fill = node_count;

    for (int p = 0; p < node_count; ++p) {
        DWQB_Node* node = search->queue[p].node;
        if (!node) return _Fail_Search(-1, 0);
        search->queue[p].neighbour_count = 0;
        for (DWQB_Line* line = DWQB_Model.first_line; line; line = line->next) {
            if (line->visit || (line->a != node && line->b != node)) continue;
            line->visit = 1;
            DWQB_Node* other = line->a == node ? line->b : line->a;
            // A line without its other node or back to the same node bounds no cell.
            if (!other || other == node) continue;
            if (_Search_Line(p, other, node_count) < 0) return DWQB_Model.cell_count;
        }
    }
    return DWQB_Model.cell_count = search->last_cell + 1;
}

// Pairs first, then the m x m matrix, then three columns of m doubles.
static void _Lay_Out_Cells(DWQB_Cells_Buffer* cells, int m)
{
    cells->count = m;
    cells->pairs = (DWQB_Cell_Pair*)cells->block;
    cells->matrix = (double*)(cells->pairs + m);
    cells->columns = cells->matrix + (size_t)m * m;
    cells->double_count = m * m + 3 * m;
}

int REALLOC_DWQB_CELLS_BUFFER(DWQB_Line* line, int side_flags, void*)
{
    DWQB_Cells_Buffer* cells = &DWQB_Model.cells;
    int n = cells->count;
    int m = n + 1;
    if (m > cells->capacity) {
        long long capacity = (long long)n + 11;
        long long bytes = capacity * (long long)sizeof(DWQB_Cell_Pair) +
                          (capacity * capacity + 3 * capacity) * (long long)sizeof(double);
        void* grown = bytes <= INT_MAX ? Mem_Realloc(DWQB_MEM_ARGS, cells->block, (int)bytes)
                                       : nullptr;
        if (!grown) {
            printf("REALLOC_DWQB_CELLS_BUFFER: ncells = %d, Speicherfehler !!!\n", m);
            return 0;
        }
        cells->block = grown;
        cells->capacity = (int)capacity;
    }
    _Lay_Out_Cells(cells, m);
    cells->pairs[m - 1].line = line;
    cells->pairs[m - 1].flags = side_flags;
    return 1;
}
