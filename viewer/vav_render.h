// vav_render.h - the print list laid out on A4 pages of a PDF, from its
// bytes in memory (viewer.h reads a file and hands it here).
#ifndef KX_VIEWER_VAV_RENDER_H
#define KX_VIEWER_VAV_RENDER_H

#include "viewer/viewer_result.h"

// As Viewer_Render_Print_List for print-list bytes already in memory (base_dir
// resolves the relative paths of pictures; source names the input in
// messages). 0, or -1 after one line on standard error.
int Viewer_Render_Print_List_Buffer(const char* data, unsigned long size, const char* base_dir,
                                    const char* source, const char* pdf, const char* title,
                                    Viewer_Result* result);

#endif
