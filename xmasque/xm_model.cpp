// xm_model.cpp - records, containers and lifetime of a Querschnitt.
// The section owns its four containers, every item in them and its hull block;
// items point at each other without owning and count the pointers that refer
// to them (a count never frees anything). One number counter serves all four
// containers, so internal numbers are unique across kinds within a section.
#include "xmasque/xm_model.h"

#include <cmath>
#include <cstring>

#include "lib/memhelp.h"
#include "xmasque/xm_item.h"
#include "xmasque/xm_law.h"
#include "xmasque/xm_state.h"

// __LINE__ expands where the macro is used, so every allocation and release below passes on the
// line of its own call and not the line of this definition.
#define XM_MEM_ARGS "xmasque", __LINE__, "null"

// State bits every new section starts with. Nothing in this system makes a
// section static (0x1000) or lets its hull take the pre-strains (0x4000), so
// the word is 0 and a section that failed half-way is always freed again.
static const unsigned int DEFAULT_STATE = 0;
static_assert((DEFAULT_STATE & XM_STATE_STATIC) == 0,
              "a static default would leak every section whose construction fails");
// The neutral block: a factor of 1.0 and no flags. New groups start with it, and the two factor
// functions hand it out when they have no group to read.
static const XM_Group_Factor GROUP_DEFAULTS = {0, 0, 1.0};

// A missing container (construction failed half-way, or a circle group) counts as empty.
static int _Count(const PtrArr* container)
{
    return container ? PtrArr_Count(container) : 0;
}

static void* _At(const PtrArr* container, int index)
{
    return container ? PtrArr_Get(container, index) : nullptr;
}

// ---- section ----------------------------------------------------------------

static void _Free_Contents(Querschnitt* section)
{
    // Groups go first because XM_Free_Group gives back references on lines, edges and nodes, which
    // must all still exist at that moment. The rest follows the same rule: whatever refers to an
    // item is freed before the item itself.
    for (int i = 0; i < _Count(section->groups); i++)
        XM_Free_Group(static_cast<Querschnittsgruppe*>(_At(section->groups, i)));
    PtrArr_Delete(section->groups);
    // A base line may sit before the lines that refer to it: all base references
    // are given back while every line still exists, then the lines are freed.
    for (int i = 0; i < _Count(section->lines); i++)
        XM_Set_Base_Line(static_cast<Spannungsdehnungslinie*>(_At(section->lines, i)), nullptr, 0.0);
    for (int i = 0; i < _Count(section->lines); i++)
        XM_Free_Stress_Strain_Line(
            static_cast<Spannungsdehnungslinie*>(_At(section->lines, i)));
    PtrArr_Delete(section->lines);
    // Edges come before nodes, since XM_Free_Edge still reaches both of its end nodes to lower
    // their counts.
    for (int i = 0; i < _Count(section->edges); i++)
        XM_Free_Edge(static_cast<Querschnittskante*>(_At(section->edges, i)));
    PtrArr_Delete(section->edges);
    for (int i = 0; i < _Count(section->nodes); i++)
        XM_Free_Node(static_cast<Querschnittsknoten*>(_At(section->nodes, i)));
    PtrArr_Delete(section->nodes);
    // The hull block has no other owner. The section record goes last because each step above
    // reads a container pointer from it.
    Mem_Free(XM_MEM_ARGS, section->hull);
    Mem_Free(XM_MEM_ARGS, section);
}

// Creates the section and extra_size caller bytes as one zeroed block, which XM_Get_Extra later
// finds behind the record. The result is either complete or null; a partly built section is never
// handed out.
Querschnitt* XM_New_Querschnitt(int id, int extra_size)
{
    if (extra_size < 0) return nullptr;
    // The sum is formed in 64 bits because extra_size may lie close to the int limit: 2147483647
    // plus the record size would overflow an int, while here it exceeds 0x7fffffff and is refused
    // on the next line.
    const long long size = (long long)sizeof(Querschnitt) + extra_size;
    if (size > 0x7fffffff) return nullptr;
    // The zeroed block matters for the failure path: a hull or container not created yet is null,
    // and _Count turns a null container into an empty loop.
    Querschnitt* section =
        static_cast<Querschnitt*>(Mem_Calloc(XM_MEM_ARGS, 1, (int)size));
    if (!section) return nullptr;
    XM_Init_Item_Header(&section->header, &XM_Kind_Querschnitt, id, 0);
    section->extra_size = extra_size;
    section->state = DEFAULT_STATE;
    section->nodes = PtrArr_New(0);
    section->edges = PtrArr_New(0);
    section->lines = PtrArr_New(0);
    section->groups = PtrArr_New(0);
    // All four are tested together after the last attempt, so _Free_Contents may meet any mix of
    // created and missing containers.
    if (!section->nodes || !section->edges || !section->lines || !section->groups) {
        _Free_Contents(section);
        return nullptr;
    }
    return section;
}

// Frees the section with everything it still owns. Items taken out earlier with one of the remove
// functions are no longer in a container and stay with whoever removed them.
void XM_Free_Querschnitt(Querschnitt* section)
{
    if (!section || (section->state & XM_STATE_STATIC)) return;
    _Free_Contents(section);
}

void* XM_Get_Extra(Querschnitt* section)
{
    if (!section || section->extra_size <= 0) return nullptr;
    // The extra bytes start directly behind the record, at offset sizeof(Querschnitt), and share
    // its lifetime; they must not be freed on their own.
    return reinterpret_cast<char*>(section) + sizeof(Querschnitt);
}

// Returns the mode that was set before, so a caller can switch it for one calculation and put it
// back afterwards. A null section also gives 0, the same value as "was off".
int XM_Set_Limit_Mode(Querschnitt* section, int on)
{
    if (!section) return 0;
    const int previous = (section->state & XM_STATE_LIMIT_MODE) ? 1 : 0;
    if (on) section->state |= XM_STATE_LIMIT_MODE;
    else section->state &= ~XM_STATE_LIMIT_MODE;
    // The hull is marked stale on every call, even when the mode stays the same.
    section->state &= ~XM_STATE_HULL;
    return previous;
}

// ---- containers -------------------------------------------------------------
// The four families differ only in the PtrArr they use.

static int _Add_Item(Querschnitt* section, PtrArr* container, void* item)
{
    // The item arrives untyped and its header is read through a plain cast, so every kind kept in
    // these containers must have its XM_Item_Header as the first member.
    if (!section || !container || !item) return 0;
    XM_Item_Header* header = static_cast<XM_Item_Header*>(item);
    // An item without a number gets the next free one; an item that brings a number keeps it and
    // lifts the counter if needed. With largest_number 7, an unnumbered item becomes 8; one that
    // brings 12 moves the counter to 12, and the next unnumbered item becomes 13.
    if (header->number <= 0) header->number = ++section->largest_number;
    else if (header->number > section->largest_number) section->largest_number = header->number;
    // The item is stored one past the last index and then read back. The comparison is how a
    // failed growth of the array shows up, and the caller then still owns the item.
    const int index = PtrArr_Count(container);
    PtrArr_Set(container, index, item);
    return PtrArr_Get(container, index) == item;
}

static void* _Remove_Item(const Querschnitt* section, PtrArr* container, int index)
{
    // Removal only takes the pointer out of the container. Nothing is freed and no reference count
    // changes, so other items may still point at the removed one.
    if (!section || !container) return nullptr;
    return PtrArr_Remove(container, index);
}

static int _Index_Of(const Querschnitt* section, const PtrArr* container, const void* item)
{
    // Two failure values exist: 0 for a null section and -1 for an item that is not in the
    // container. An index of 0 therefore means "first item" only when the section is known to
    // exist.
    if (!section) return 0;
    if (!container) return -1;
    // The comparison is by address, so a duplicate with equal contents is not found.
    for (int index = 0; index < PtrArr_Count(container); index++)
        if (PtrArr_Get(container, index) == item) return index;
    return -1;
}

static void* _Find(const Querschnitt* section, const PtrArr* container, int value,
                   PtrArr_Match match)
{
    // The matcher decides whether value is compared as an id or as an internal number. The
    // position of the hit is dropped, and callers get only the item.
    if (!section || !container) return nullptr;
    int index = 0;
    return PtrArr_Find(container, &value, match, &index);
}

// The section is tested here and again in _Add_Item because the argument section->nodes is already
// read before the call. The other container functions follow the same pattern.
int XM_Add_Node(Querschnitt* section, Querschnittsknoten* item)
{
    return section ? _Add_Item(section, section->nodes, item) : 0;
}

Querschnittsknoten* XM_Remove_Node(Querschnitt* section, int index)
{
    return section ? static_cast<Querschnittsknoten*>(_Remove_Item(section, section->nodes, index)) : nullptr;
}

int XM_Count_Nodes(const Querschnitt* section)
{
    return section ? _Count(section->nodes) : 0;
}

int XM_Index_Of_Node(const Querschnitt* section, const Querschnittsknoten* item)
{
    return section ? _Index_Of(section, section->nodes, item) : 0;
}

Querschnittsknoten* XM_Get_Node(const Querschnitt* section, int index)
{
    return section ? static_cast<Querschnittsknoten*>(_At(section->nodes, index)) : nullptr;
}

Querschnittsknoten* XM_Find_Node(const Querschnitt* section, int id)
{
    return section ? static_cast<Querschnittsknoten*>(_Find(section, section->nodes, id, XM_Match_Id)) : nullptr;
}

// Looks up the internal number handed out or registered by _Add_Item, not the id given to
// XM_New_Node.
Querschnittsknoten* XM_Find_Node_By_Number(const Querschnitt* section, int number)
{
    return section ? static_cast<Querschnittsknoten*>(_Find(section, section->nodes, number, XM_Match_Number))
                   : nullptr;
}

int XM_Add_Edge(Querschnitt* section, Querschnittskante* item)
{
    return section ? _Add_Item(section, section->edges, item) : 0;
}

Querschnittskante* XM_Remove_Edge(Querschnitt* section, int index)
{
    return section ? static_cast<Querschnittskante*>(_Remove_Item(section, section->edges, index)) : nullptr;
}

int XM_Count_Edges(const Querschnitt* section)
{
    return section ? _Count(section->edges) : 0;
}

int XM_Index_Of_Edge(const Querschnitt* section, const Querschnittskante* item)
{
    return section ? _Index_Of(section, section->edges, item) : 0;
}

Querschnittskante* XM_Get_Edge(const Querschnitt* section, int index)
{
    return section ? static_cast<Querschnittskante*>(_At(section->edges, index)) : nullptr;
}

Querschnittskante* XM_Find_Edge(const Querschnitt* section, int id)
{
    return section ? static_cast<Querschnittskante*>(_Find(section, section->edges, id, XM_Match_Id)) : nullptr;
}

Querschnittskante* XM_Find_Edge_By_Number(const Querschnitt* section, int number)
{
    return section ? static_cast<Querschnittskante*>(_Find(section, section->edges, number, XM_Match_Number))
                   : nullptr;
}

// Adding a line clears no state bits. On a section that is already up to date, the strain limits
// and law segments take the new line into account only after their bits have been cleared through
// XM_Invalidate or the flags of an update.
int XM_Add_Stress_Strain_Line(Querschnitt* section, Spannungsdehnungslinie* item)
{
    return section ? _Add_Item(section, section->lines, item) : 0;
}

Spannungsdehnungslinie* XM_Remove_Stress_Strain_Line(Querschnitt* section, int index)
{
    return section ? static_cast<Spannungsdehnungslinie*>(_Remove_Item(section, section->lines, index)) : nullptr;
}

int XM_Count_Stress_Strain_Lines(const Querschnitt* section)
{
    return section ? _Count(section->lines) : 0;
}

int XM_Index_Of_Stress_Strain_Line(const Querschnitt* section, const Spannungsdehnungslinie* item)
{
    return section ? _Index_Of(section, section->lines, item) : 0;
}

Spannungsdehnungslinie* XM_Get_Stress_Strain_Line(const Querschnitt* section, int index)
{
    return section ? static_cast<Spannungsdehnungslinie*>(_At(section->lines, index)) : nullptr;
}

Spannungsdehnungslinie* XM_Find_Stress_Strain_Line(const Querschnitt* section, int id)
{
    return section ? static_cast<Spannungsdehnungslinie*>(_Find(section, section->lines, id, XM_Match_Id)) : nullptr;
}

Spannungsdehnungslinie* XM_Find_Stress_Strain_Line_By_Number(const Querschnitt* section, int number)
{
    return section ? static_cast<Spannungsdehnungslinie*>(_Find(section, section->lines, number, XM_Match_Number))
                   : nullptr;
}

int XM_Add_Group(Querschnitt* section, Querschnittsgruppe* item)
{
    return section ? _Add_Item(section, section->groups, item) : 0;
}

Querschnittsgruppe* XM_Remove_Group(Querschnitt* section, int index)
{
    return section ? static_cast<Querschnittsgruppe*>(_Remove_Item(section, section->groups, index)) : nullptr;
}

int XM_Count_Groups(const Querschnitt* section)
{
    return section ? _Count(section->groups) : 0;
}

int XM_Index_Of_Group(const Querschnitt* section, const Querschnittsgruppe* item)
{
    return section ? _Index_Of(section, section->groups, item) : 0;
}

Querschnittsgruppe* XM_Get_Group(const Querschnitt* section, int index)
{
    return section ? static_cast<Querschnittsgruppe*>(_At(section->groups, index)) : nullptr;
}

Querschnittsgruppe* XM_Find_Group(const Querschnitt* section, int id)
{
    return section ? static_cast<Querschnittsgruppe*>(_Find(section, section->groups, id, XM_Match_Id)) : nullptr;
}

Querschnittsgruppe* XM_Find_Group_By_Number(const Querschnitt* section, int number)
{
    return section ? static_cast<Querschnittsgruppe*>(_Find(section, section->groups, number, XM_Match_Number))
                   : nullptr;
}

// ---- nodes and edges --------------------------------------------------------

Querschnittsknoten* XM_New_Node(int id, double y, double z)
{
    Querschnittsknoten* node =
        static_cast<Querschnittsknoten*>(Mem_Calloc(XM_MEM_ARGS, 1, sizeof(Querschnittsknoten)));
    if (!node) return nullptr;
    XM_Init_Item_Header(&node->header, &XM_Kind_Querschnittsknoten, id, 0);
    // The placed coordinates start equal to the given ones, which is what XM_Place_Nodes yields
    // for the zero placement of a new section.
    node->y = node->placed_y = y;
    node->z = node->placed_z = z;
    return node;
}

// Changes only the given coordinates. The placed ones keep their old values until XM_Place_Nodes
// runs again, and since a node does not know its section, the caller has to mark the placement
// stale.
int XM_Set_Node(Querschnittsknoten* node, double y, double z)
{
    if (!node) return 0;
    node->y = y;
    node->z = z;
    return 1;
}

// The reference count is not consulted here, so edges and groups that use the node must be gone or
// redirected first.
void XM_Free_Node(Querschnittsknoten* node)
{
    Mem_Free(XM_MEM_ARGS, node);
}

Querschnittskante* XM_New_Edge(int id, Querschnittsknoten* start, Querschnittsknoten* end,
                               double sagitta)
{
    // Checked before the allocation, so a refused edge leaves no memory and no counted reference
    // behind.
    if (!start || !end) return nullptr;
    Querschnittskante* edge =
        static_cast<Querschnittskante*>(Mem_Calloc(XM_MEM_ARGS, 1, sizeof(Querschnittskante)));
    if (!edge) return nullptr;
    XM_Init_Item_Header(&edge->header, &XM_Kind_Querschnittskante, id, 0);
    edge->start = start;
    edge->end = end;
    // The references are counted only once the edge exists, and XM_Free_Edge gives back exactly
    // these two. An edge that starts and ends at the same node counts it twice and releases it
    // twice.
    XM_Add_Reference(start);
    XM_Add_Reference(end);
    XM_Set_Edge_Sagitta(edge, sagitta);
    return edge;
}

int XM_Set_Edge_Sagitta(Querschnittskante* edge, double sagitta)
{
    if (!edge) return 0;
    edge->sagitta = sagitta;
    // arc follows from the sagitta: 0.0 gives a straight edge with arc 0, while 0.5 and -0.5 both
    // give 1. Writing the sagitta field directly would let the two drift apart.
    edge->arc = sagitta != 0.0 ? 1 : 0;
    return 1;
}

void XM_Free_Edge(Querschnittskante* edge)
{
    if (!edge) return;
    XM_Release_Reference(edge->start);
    XM_Release_Reference(edge->end);
    Mem_Free(XM_MEM_ARGS, edge);
}

// ---- groups -----------------------------------------------------------------

static Querschnittsgruppe* _New_Group(int id, int type, Spannungsdehnungslinie* line)
{
    // Every group needs a line, whatever its kind, so this one test serves all four constructors.
    if (!line) return nullptr;
    Querschnittsgruppe* group =
        static_cast<Querschnittsgruppe*>(Mem_Calloc(XM_MEM_ARGS, 1, sizeof(Querschnittsgruppe)));
    if (!group) return nullptr;
    // A circle is described by centre and radius and gets no member container. Functions that walk
    // members must therefore cope with a null one.
    if (type != XM_GROUP_CIRCLE) {
        group->members = PtrArr_New(0);
        if (!group->members) {
            // The line has not been referenced yet at this point, so freeing the bare record
            // undoes everything.
            Mem_Free(XM_MEM_ARGS, group);
            return nullptr;
        }
    }
    XM_Init_Item_Header(&group->header, &XM_Kind_Querschnittsgruppe, id, 0);
    group->type = type;
    group->line = line;
    XM_Add_Reference(line);
    group->factor_flags = GROUP_DEFAULTS.flags;
    group->factor_reserved = GROUP_DEFAULTS.reserved;
    group->factor = GROUP_DEFAULTS.factor;
    return group;
}

Querschnittsgruppe* XM_New_Point_Group(int id, Spannungsdehnungslinie* line)
{
    return _New_Group(id, XM_GROUP_POINTS, line);
}

Querschnittsgruppe* XM_New_Area_Group(int id, Spannungsdehnungslinie* line)
{
    return _New_Group(id, XM_GROUP_AREA, line);
}

Querschnittsgruppe* XM_New_Line_Group(int id, Spannungsdehnungslinie* line)
{
    return _New_Group(id, XM_GROUP_LINES, line);
}

Querschnittsgruppe* XM_New_Circle_Group(int id, Spannungsdehnungslinie* line,
                                        Querschnittsknoten* centre, double radius)
{
    // The centre is tested before the group is built; otherwise a null centre would mean taking
    // back a finished group and its reference on the line.
    if (!centre) return nullptr;
    Querschnittsgruppe* group = _New_Group(id, XM_GROUP_CIRCLE, line);
    if (!group) return nullptr;
    group->centre = centre;
    XM_Add_Reference(centre);
    group->radius = radius;
    return group;
}

void XM_Free_Group(Querschnittsgruppe* group)
{
    if (!group) return;
    for (int i = 0; i < _Count(group->members); i++) {
        void* member = _At(group->members, i);
        if (!member) continue;
        // Point and line groups own small records that wrap a node or an edge: the reference held
        // by the record is released first, then the record is freed.
        if (group->type == XM_GROUP_POINTS) {
            XM_Release_Reference(static_cast<XM_Point_Item*>(member)->node);
            Mem_Free(XM_MEM_ARGS, member);
        } else if (group->type == XM_GROUP_LINES) {
            XM_Release_Reference(static_cast<XM_Line_Item*>(member)->edge);
            Mem_Free(XM_MEM_ARGS, member);
        } else {
            // An area group stores the edges themselves. They belong to the section, so only the
            // reference is given back here.
            XM_Release_Reference(member);
        }
    }
    PtrArr_Delete(group->members);
    XM_Release_Reference(group->centre);
    XM_Release_Reference(group->line);
    Mem_Free(XM_MEM_ARGS, group);
}

int XM_Set_Group_Line(Querschnittsgruppe* group, Spannungsdehnungslinie* line)
{
    if (!group || !line) return 0;
    // Setting the same line again changes nothing. Otherwise the count moves from the old line to
    // the new one, so each line's count keeps matching the groups that use it.
    if (group->line != line) {
        XM_Release_Reference(group->line);
        group->line = line;
        XM_Add_Reference(line);
    }
    return 1;
}

// Appends to a member container; 1 when the item arrived.
static int _Append_Member(Querschnittsgruppe* group, void* item)
{
    // Circle groups end here, as they have no container to append to.
    if (!group->members) return 0;
    const int index = _Count(group->members);
    PtrArr_Set(group->members, index, item);
    return _At(group->members, index) == item;
}

static void* _Member(const Querschnittsgruppe* group, int type, int index)
{
    // The type test protects the casts in the callers: the same container holds point records,
    // line records or bare edges depending on the group's kind, and a wrong kind gives null here.
    if (!group || group->type != type) return nullptr;
    return _At(group->members, index);
}

static int _Member_Count(const Querschnittsgruppe* group, int type)
{
    // A group of another kind counts as empty, so a loop over its points or edges simply does not
    // run.
    if (!group || group->type != type) return 0;
    return _Count(group->members);
}

XM_Point_Item* XM_Add_Point(Querschnittsgruppe* group, Querschnittsknoten* node, double area)
{
    if (!group || !node || group->type != XM_GROUP_POINTS) return nullptr;
    XM_Point_Item* point =
        static_cast<XM_Point_Item*>(Mem_Malloc(XM_MEM_ARGS, sizeof(XM_Point_Item)));
    if (!point) return nullptr;
    point->node = node;
    point->area = area;
    // The node is referenced only after the record has reached the container. On failure the
    // record is freed and the node's count is untouched.
    if (!_Append_Member(group, point)) {
        Mem_Free(XM_MEM_ARGS, point);
        return nullptr;
    }
    XM_Add_Reference(node);
    return point;
}

int XM_Count_Points(const Querschnittsgruppe* group)
{
    return _Member_Count(group, XM_GROUP_POINTS);
}

XM_Point_Item* XM_Get_Point(const Querschnittsgruppe* group, int index)
{
    return static_cast<XM_Point_Item*>(_Member(group, XM_GROUP_POINTS, index));
}

int XM_Set_Point_Area(XM_Point_Item* point, double area)
{
    if (!point) return 0;
    point->area = area;
    return 1;
}

int XM_Add_Edge_To_Area(Querschnittsgruppe* group, Querschnittskante* edge)
{
    if (!group || !edge || group->type != XM_GROUP_AREA) return 0;
    // The edge goes into the container without a wrapping record, so unlike the point and line
    // functions there is nothing to free when appending fails.
    if (!_Append_Member(group, edge)) return 0;
    XM_Add_Reference(edge);
    return 1;
}

int XM_Count_Area_Edges(const Querschnittsgruppe* group)
{
    return _Member_Count(group, XM_GROUP_AREA);
}

Querschnittskante* XM_Get_Area_Edge(const Querschnittsgruppe* group, int index)
{
    return static_cast<Querschnittskante*>(_Member(group, XM_GROUP_AREA, index));
}

int XM_Set_Circle_Radius(Querschnittsgruppe* group, double radius)
{
    if (!group || group->type != XM_GROUP_CIRCLE) return 0;
    group->radius = radius;
    return 1;
}

XM_Line_Item* XM_Add_Line_Item(Querschnittsgruppe* group, Querschnittskante* edge,
                               double thickness)
{
    if (!group || !edge || group->type != XM_GROUP_LINES) return nullptr;
    XM_Line_Item* item = static_cast<XM_Line_Item*>(Mem_Malloc(XM_MEM_ARGS, sizeof(XM_Line_Item)));
    if (!item) return nullptr;
    item->edge = edge;
    item->thickness = thickness;
    if (!_Append_Member(group, item)) {
        Mem_Free(XM_MEM_ARGS, item);
        return nullptr;
    }
    XM_Add_Reference(edge);
    return item;
}

int XM_Count_Line_Items(const Querschnittsgruppe* group)
{
    return _Member_Count(group, XM_GROUP_LINES);
}

XM_Line_Item* XM_Get_Line_Item(const Querschnittsgruppe* group, int index)
{
    return static_cast<XM_Line_Item*>(_Member(group, XM_GROUP_LINES, index));
}

// Nodes that bound a group, in member order (slot 2i and 2i+1 are the ends of
// member i of an area or line group).
int XM_Group_Node_Count(const Querschnittsgruppe* group)
{
    // A circle group has no members and reports 0 nodes; its centre has to be read from the group
    // directly.
    if (!group || !group->members) return 0;
    const int members = PtrArr_Count(group->members);
    switch (group->type) {
    case XM_GROUP_POINTS: return members;
    case XM_GROUP_AREA:
    case XM_GROUP_LINES: return 2 * members;
    default: return 0;
    }
}

Querschnittsknoten* XM_Group_Node(const Querschnittsgruppe* group, int slot)
{
    // This range test also covers a null group, for which the count is 0 and every slot is out of
    // range, so group->type below is read only for a real group.
    if (slot < 0 || slot >= XM_Group_Node_Count(group)) return nullptr;
    const Querschnittskante* edge = nullptr;
    switch (group->type) {
    case XM_GROUP_POINTS: {
        const XM_Point_Item* p = static_cast<const XM_Point_Item*>(PtrArr_Get(group->members, slot));
        return p ? p->node : nullptr;
    }
    case XM_GROUP_AREA:
        edge = static_cast<const Querschnittskante*>(PtrArr_Get(group->members, slot / 2));
        break;
    // Only line groups arrive here, because a circle group has no valid slot.
    default: {
        const XM_Line_Item* item =
            static_cast<const XM_Line_Item*>(PtrArr_Get(group->members, slot / 2));
        edge = item ? item->edge : nullptr;
        break;
    }
    }
    if (!edge) return nullptr;
    // Slot 5, for example, is member 5 / 2 = 2 and, being odd, its end node. Where adjoining
    // members share a node, that node appears under both slots.
    return slot % 2 == 0 ? edge->start : edge->end;
}

// An exchange: the group's previous block goes to out and the new one is stored, so a caller can
// restore the old factor with a second call. out is required even when the old values are not
// wanted.
void XM_Set_Group_Factor(XM_Group_Factor* out, Querschnittsgruppe* group,
                         const XM_Group_Factor* block)
{
    if (!out) return;
    if (!group || !block) {
        *out = GROUP_DEFAULTS;
        return;
    }
    // The old values are written before block is read, so out and block must be different records;
    // with the same one, the group would get its own values back.
    out->flags = group->factor_flags;
    out->reserved = group->factor_reserved;
    out->factor = group->factor;
    group->factor_flags = block->flags;
    group->factor_reserved = block->reserved;
    group->factor = block->factor;
}

void XM_Get_Group_Factor(XM_Group_Factor* out, const Querschnittsgruppe* group)
{
    if (!out) return;
    if (!group) {
        *out = GROUP_DEFAULTS;
        return;
    }
    out->flags = group->factor_flags;
    out->reserved = group->factor_reserved;
    out->factor = group->factor;
}

// ---- placement --------------------------------------------------------------
// The evaluation works in a placed frame: coordinates relative to (y0, z0) in
// axes turned by the angle. Placing with the inverse triple undoes a placement.

int XM_Set_Placement(Querschnitt* section, double y0, double z0, double angle, int flags)
{
    // The triple is only packed here; the inversion happens in XM_Set_Placement_From.
    const XM_Placement wanted = {y0, z0, angle};
    return XM_Set_Placement_From(section, &wanted, flags);
}

int XM_Set_Placement_From(Querschnitt* section, const XM_Placement* placement, int flags)
{
    if (!section || !placement) return 0;
    // The section stores the inverse of the triple passed in. No node moves yet:
    // XM_Update_Querschnitt notices that the wanted placement differs from the applied one and
    // then places the nodes.
    return XM_Invert_Placement(placement, &section->placement, flags);
}

int XM_Place_Nodes(Querschnitt* section)
{
    if (!section) return 0;
    const XM_Placement p = section->placement;
    double c, s;
    XM_Cos_Sin(p.angle, &c, &s);
    const int count = _Count(section->nodes);
    for (int i = 0; i < count; i++) {
        Querschnittsknoten* node = static_cast<Querschnittsknoten*>(_At(section->nodes, i));
        if (!node) continue;
        // The origin is subtracted first and the turn comes after, so (y0, z0) is given in the
        // unturned axes. With origin (1, 2), c = 0 and s = 1, the node (1, 5) has dy = 0 and dz =
        // 3 and is placed at (3, 0).
        const double dy = node->y - p.y0;
        const double dz = node->z - p.z0;
        node->placed_y = c * dy + s * dz;
        node->placed_z = c * dz - s * dy;
    }
    section->state |= XM_STATE_PLACED;
    // The triple just used is kept, so that the next update can tell whether the wanted placement
    // has changed since.
    section->applied_placement = p;
    return 1;
}

// A strain plane omega = e + ky*y + kz*z seen from the frame placed at (y0, z0)
// and turned by angle: the offset picks up the gradient at the new origin, the
// gradient turns with the axes.
int XM_Transform_Strain_Plane(const XM_Strain_Plane* plane, double y0, double z0, double angle,
                              XM_Strain_Plane* out)
{
    if (!out) return 0;
    if (!plane) {
        memset(out, 0, sizeof(*out));
        return 0;
    }
    double c, s;
    XM_Cos_Sin(angle, &c, &s);
    // Working from a copy allows out to be the same record as plane; otherwise curvature_y would
    // be overwritten before curvature_z is computed from it.
    const XM_Strain_Plane p = *plane;
    // With e = 1, ky = 2, kz = 3 and the new origin at (10, 20), the offset becomes 1 + 20 + 60 =
    // 81. A turn with c = 0 and s = 1 then gives the curvatures 3 and -2, matching the axes used
    // by XM_Place_Nodes.
    out->strain = p.strain + y0 * p.curvature_y + z0 * p.curvature_z;
    out->curvature_y = c * p.curvature_y + s * p.curvature_z;
    out->curvature_z = c * p.curvature_z - s * p.curvature_y;
    out->flags = p.flags;
    return 1;
}

// ---- strain limits ----------------------------------------------------------

// strain_limits = {one-sided lowest limit, one-sided highest strain at compressive
// strength, two-sided lowest, two-sided highest}. A pair whose lowest exceeds its
// highest, as for a side without lines, is absent and borrows the other side's
// pair; with both pairs absent the section reports zeros.
int XM_Calc_Strain_Limits(Querschnitt* section)
{
    if (!section) return 0;
    section->reserved_limit = 0.0;
    memset(section->limit_spare, 0, sizeof(section->limit_spare));
    // Both pairs start inverted, lowest above highest. The first line of a kind replaces these
    // values, and a pair no line has touched stays inverted and is recognised as absent below.
    double one[2] = {XM_NO_LIMIT, -XM_NO_LIMIT};
    double two[2] = {XM_NO_LIMIT, -XM_NO_LIMIT};
    const int count = _Count(section->lines);
    for (int i = 0; i < count; i++) {
        const Spannungsdehnungslinie* line =
            static_cast<const Spannungsdehnungslinie*>(_At(section->lines, i));
        if (!line) continue;
        // The absolute value makes the sign of epsu irrelevant, so the lowest limit is never
        // positive.
        const double lo = -fabs(line->params.epsu);
        if (XM_Line_Is_Two_Sided(line)) {
            // Two-sided lines widen the pair evenly in both directions: epsu values of 25 and 50
            // give -50 and 50.
            if (lo < two[0]) two[0] = lo;
            if (fabs(line->params.epsu) > two[1]) two[1] = fabs(line->params.epsu);
        } else {
            // The two ends may come from different lines: epsu -3.5 with epsD -2.0 and epsu -3.0
            // with epsD -1.5 give the pair -3.5 and -1.5.
            if (lo < one[0]) one[0] = lo;
            if (line->params.epsD > one[1]) one[1] = line->params.epsD;
        }
    }
    const bool one_absent = count == 0 || one[0] > one[1];
    const bool two_absent = count == 0 || two[0] > two[1];
    if (one_absent && two_absent) {
        one[0] = one[1] = two[0] = two[1] = 0.0;
    } else if (one_absent) {
        one[0] = two[0];
        one[1] = two[1];
    } else if (two_absent) {
        two[0] = one[0];
        two[1] = one[1];
    }
    section->strain_limits[0] = one[0];
    section->strain_limits[1] = one[1];
    section->strain_limits[2] = two[0];
    section->strain_limits[3] = two[1];
    section->state |= XM_STATE_LIMITS;
    return 1;
}

// ---- options and strain planes ----------------------------------------------

int XM_Set_Analysis_Options(Querschnitt* section, const XM_Analysis_Options* options)
{
    if (!section) return 0;
    const XM_Analysis_Options defaults = {0, 0, 0.0};
    // A null options pointer means the defaults, so passing null resets the section's options.
    const XM_Analysis_Options* o = options ? options : &defaults;
    XM_Analysis_Options* current = &section->options;
    // The value is compared by its bytes, so any change of representation counts, even 0.0 against
    // -0.0. Equal options leave the prepared laws valid and save preparing every line again.
    if (current->flags != o->flags || current->reserved != o->reserved ||
        memcmp(&current->value, &o->value, sizeof(double)) != 0) {
        *current = *o;
        section->state &= ~XM_STATE_LAWS;
    }
    return 1;
}

int XM_Get_Analysis_Options(const Querschnitt* section, XM_Analysis_Options* out)
{
    if (!section || !out) return 0;
    *out = section->options;
    return 1;
}

int XM_Set_Group_Strain_Plane(Querschnittsgruppe* group, const XM_Strain_Plane* plane)
{
    if (!group || !plane) return 0;
    // A plane that does not count as active is stored as all zeros, flags included. The group has
    // no link to its section, so the caller must also mark the plane scan stale.
    if (XM_Strain_Plane_Active(plane)) group->strain_plane = *plane;
    else memset(&group->strain_plane, 0, sizeof(group->strain_plane));
    return 1;
}

int XM_Scan_Group_Strain_Planes(Querschnitt* section)
{
    if (!section) return 0;
    section->state &= ~XM_STATE_ACTIVE_PLANES;
    // The scan needs its own mode while it tests the planes. The caller's flags are saved here and
    // put back after the loop, which is why a hit leaves the loop with break and does not return
    // at once.
    const unsigned int saved_mode = XM_Get_Mode_Flags();
    XM_Set_Mode_Flags(XM_MODE_STRAIN_PLANES);
    for (int i = 0; i < _Count(section->groups); i++) {
        const Querschnittsgruppe* group =
            static_cast<const Querschnittsgruppe*>(_At(section->groups, i));
        if (group && XM_Strain_Plane_Active(&group->strain_plane)) {
            section->state |= XM_STATE_ACTIVE_PLANES;
            break;
        }
    }
    XM_Set_Mode_Flags(saved_mode);
    section->state |= XM_STATE_PLANES_SCANNED;
    return 1;
}

// ---- law segments of the section ------------------------------------------

int XM_Prepare_All_Laws(Querschnitt* section)
{
    if (!section) return 0;
    // The pre-strain bit is rebuilt from the lines, so a pre-strain that has since disappeared
    // does not linger in the state word.
    section->state &= ~XM_STATE_PRESTRAIN;
    int ok = 1;
    bool check_prestrain = true;
    for (int i = 0; i < XM_Count_Stress_Strain_Lines(section); i++) {
        Spannungsdehnungslinie* line = XM_Get_Stress_Strain_Line(section, i);
        if (!line) {
            // An empty slot makes the result 0, but the remaining lines are still prepared. Only
            // the pre-strain test stops for the lines after it.
            ok = 0;
            check_prestrain = false;
            continue;
        }
        XM_Prepare_Law(line, &section->options);
        // The pre-strain is read from the line's work area, so this test has to come after
        // XM_Prepare_Law.
        if (check_prestrain &&
            (line->work.pre_strain.strain != 0.0 || line->work.pre_strain.curvature != 0.0))
            section->state |= XM_STATE_PRESTRAIN;
    }
    section->state |= XM_STATE_LAWS;
    return ok;
}

// Masks the compression part (mode 1: segments from the first up while their
// upper <= 0) or the tension part (mode 2: segments from the last down that
// lie above 0) of every law; mode 0 restores the full laws. An empty segment
// has upper 0, so in mode 1 the first kept segment starts at 0. In mode 2 a
// segment that spans 0 (the elastic branch of a steel law) keeps its curve
// and ends at 0, so that the compression part stays whole and the two parts
// add up to the full law. Masked laws are marked current, so every caller
// ends with mode 0.
int XM_Mask_Laws(Querschnitt* section, int mode)
{
    if (!section) return 0;
    // Each call starts again from the full laws, so masking with mode 1 and then mode 2 gives the
    // two parts separately and never a law masked twice.
    const int ok = XM_Prepare_All_Laws(section);
    for (int i = 0; i < XM_Count_Stress_Strain_Lines(section); i++) {
        Spannungsdehnungslinie* line = XM_Get_Stress_Strain_Line(section, i);
        if (!line) continue;
        XM_Law_Work_Area& w = line->work;
        if (mode == 1) {
            for (int j = 0; j < w.segment_count && w.segments[j].upper <= 0.0; j++)
                w.segments[j] = XM_SEGMENT_TEMPLATE;
        } else if (mode == 2) {
            // With upper limits -2, 2 and 25 the last segment is emptied, the middle one spans 0
            // and is cut to end there, and the loop stops at -2. With -2, 0 and 25 only the last
            // segment is emptied.
            for (int j = w.segment_count - 1; j >= 0 && w.segments[j].upper > 0.0; j--) {
                // Walking downwards, the neighbour below still has its original upper limit when
                // it is read here. The lowest segment has no neighbour and counts as spanning 0.
                const bool spans_zero = j == 0 || w.segments[j - 1].upper < 0.0;
                if (spans_zero) w.segments[j].upper = 0.0;
                else w.segments[j] = XM_SEGMENT_TEMPLATE;
            }
        }
    }
    section->state |= XM_STATE_LAWS;
    return ok;
}

// ---- lazy update ------------------------------------------------------------

int XM_Invalidate(Querschnitt* section, unsigned int flags)
{
    if (!section) return 0;
    // Bits outside the mask are ignored, so a caller may pass all ones without wiping state that
    // no update would restore.
    section->state &= ~(flags & XM_STATE_INVALIDATE_MASK);
    return 1;
}

// Recomputes exactly the derived state whose bit is clear: placed nodes (also when
// the wanted placement moved), strain limits, law segments (which makes the convex
// hull stale) and the group strain-plane scan.
int XM_Update_Querschnitt(Querschnitt* section, unsigned int flags)
{
    if (!section) return 0;
    // The flagged bits are cleared before any test, so whatever the caller names is recomputed
    // within this same call.
    XM_Invalidate(section, flags);
    int ok = 1;
    if (!(section->state & XM_STATE_PLACED) ||
        memcmp(&section->placement, &section->applied_placement, sizeof(XM_Placement)) != 0)
        ok &= XM_Place_Nodes(section);
    // The flags are already applied and 0 is passed on; passing them again could clear the placed
    // bit just set and make the next update place all nodes once more. The plain & runs the second
    // stage whatever the first returned.
    return ok & XM_Update_Querschnitt_Unplaced(section, 0);
}

// The part of the update that does not depend on node positions, for callers that have no need of
// placed coordinates.
int XM_Update_Querschnitt_Unplaced(Querschnitt* section, unsigned int flags)
{
    if (!section) return 0;
    XM_Invalidate(section, flags);
    int ok = 1;
    if (!(section->state & XM_STATE_LIMITS)) ok &= XM_Calc_Strain_Limits(section);
    if (!(section->state & XM_STATE_LAWS)) {
        // The hull is only marked stale here and not rebuilt, so code that needs it must check its
        // bit after an update.
        section->state &= ~XM_STATE_HULL;
        ok &= XM_Prepare_All_Laws(section);
    }
    // The result is not collected because the scan fails only for a null section, which is already
    // excluded.
    if (!(section->state & XM_STATE_PLANES_SCANNED)) XM_Scan_Group_Strain_Planes(section);
    return ok;
}
