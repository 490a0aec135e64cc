// sva_list.cpp - the table of view areas and the freeing of display lists.
// Every slot starts free (handle SVA_AREA_FREE). An item owns the copies its
// constructor made: texts, file names, the format, tooltips and the editor
// state with its line table; the caller's buffers stay the caller's.
#include "lib/sva_list.h"

#include "lib/memhelp.h"

#include <cstddef>

// Static storage starts zeroed, and a handle of 0 would count as in use, so the table is reached
// through SVA_Slot, which first marks the slots free.
static Scrollable_View_Area s_areas[SVA_MAX_AREAS];
static bool s_table_ready = false;

static void _Prepare_Table(void)
{
    // Runs once: a second pass would mark occupied slots free and lose their lists.
    if (s_table_ready) return;
    for (Scrollable_View_Area& area : s_areas) area.area_handle = SVA_AREA_FREE;
    s_table_ready = true;
}

Scrollable_View_Area* SVA_Slot(int index)
{
    _Prepare_Table();
    if (index < 0 || index >= SVA_MAX_AREAS) return nullptr;
    return &s_areas[index];
}

Scrollable_View_Area* SVA_Area_Record(int index)
{
    Scrollable_View_Area* area = SVA_Slot(index);
    // A reserved slot (handle 9999) passes this test too, so it can hold a list before it has
    // geometry.
    return area && area->area_handle >= 0 ? area : nullptr;
}

static void _Free_Text(char* text)
{
    if (text) Mem_Free(__FILE__, __LINE__, "null", text);
}

// Does not unlink the item: the caller must repair the next, first_item and last_item pointers
// that led to it.
void Free_SVA_Item(SVA_Item* item)
{
    if (!item) return;
    switch (item->type) {
    case SVA_TEXT: case SVA_BITMAP: case SVA_ROTATED_TEXT: case SVA_CHECK_BOX:
    case SVA_RADIO_BUTTON: case SVA_SELECT_TEXT: case SVA_HOT_AREA: case SVA_BITMAP_CHOICE:
        _Free_Text(item->text);
        break;
    case SVA_FLOAT_FIELD:
        _Free_Text(item->text2);
        _Free_Text(item->text);
        break;
    case SVA_STRING_FIELD:   // the buffer is the caller's
        _Free_Text(item->text2);
        break;
    case SVA_BITMAP_BUTTON:
        _Free_Text(item->text2);
        _Free_Text(item->text);
        break;
    case SVA_TEXT_EDITOR:
        if (item->editor) {
            // The table goes before the state that holds its pointer; its entries point into the
            // caller's buffer and are not freed.
            if (item->editor->line_table)
                Mem_Free(__FILE__, __LINE__, "null", item->editor->line_table);
            Mem_Free(__FILE__, __LINE__, "null", item->editor);
        }
        break;
    default:
        break;
    }
    Mem_Free(__FILE__, __LINE__, "null", item);
}

static void _Free_Chain(SVA_Item* item)
{
    while (item) {
        // Read before the item is freed, since its memory is gone afterwards.
        SVA_Item* next = item->next;
        Free_SVA_Item(item);
        item = next;
    }
}

void Free_SVA_Items(int area)
{
    Scrollable_View_Area* record = SVA_Area_Record(area);
    if (!record) return;
    _Free_Chain(record->first_item);
    record->first_item = nullptr;
    record->last_item = nullptr;
    record->content_width = 0;
    record->content_height = 0;
}

void Remove_SVA_Items_from_Mark(int area, int key)
{
    Scrollable_View_Area* record = SVA_Area_Record(area);
    if (!record) return;
    SVA_Item* before = nullptr;
    SVA_Item* item = record->first_item;
    // The type is tested as well because aux means something else in other items, such as a pinned
    // flag.
    while (item && !(item->type == SVA_GROUP_MARK && item->aux == key)) {
        before = item;
        item = item->next;
    }
    if (!item) return;
    _Free_Chain(item);
    // With items A, mark 5, B and key 5, A becomes the last item; if the mark came first, before
    // is null and both list pointers end up null.
    if (before) before->next = nullptr;
    else record->first_item = nullptr;
    record->last_item = before;
}
