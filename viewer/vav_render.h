// vav_render.h - the print list laid out on A4 pages of a PDF, read item by
// item from a file or from bytes in memory (viewer.h opens the file).
#ifndef KX_VIEWER_VAV_RENDER_H
#define KX_VIEWER_VAV_RENDER_H

#include "viewer/viewer_result.h"

#include <cstddef>

struct Vav_Reader;

// As Viewer_Render_Print_List for print-list bytes already in memory (base_dir
// resolves the relative paths of pictures; source names the input in
// messages). 0, or -1 after one line on standard error.
int Viewer_Render_Print_List_Buffer(const char* data, unsigned long size, const char* base_dir,
                                    const char* source, const char* pdf, const char* title,
                                    Viewer_Result* result);
// As above, the list read from an open reader (vav_read.h) that has read
// nothing yet; it is read twice up to the list's first entry in the table of
// contents (the PDF's title), then once to its end, and the events of the
// items drawn are dropped, so that the memory held follows the items of a
// page, not the list. A read that fails on the way ends the PDF unwritten:
// -1 after one line naming the list and why.
int Viewer_Render_Print_List_Reader(Vav_Reader* reader, const char* base_dir, const char* source,
                                    const char* pdf, const char* title, Viewer_Result* result);
// The most events the last rendering of a print list held at once.
size_t Viewer_Print_List_Events_Held(void);

#endif
