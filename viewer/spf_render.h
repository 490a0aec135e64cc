// spf_render.h - a plan file of the plot tool drawn on one A4 page of a
// PDF, from its bytes in memory (viewer.h reads a file and hands it here).
#ifndef KX_VIEWER_SPF_RENDER_H
#define KX_VIEWER_SPF_RENDER_H

#include "viewer/viewer_result.h"

// As Viewer_Render_Plan for plan bytes already in memory (source names the
// input in messages). 0, or -1 after one line on standard error.
int Viewer_Render_Plan_Buffer(const char* data, unsigned long size, const char* source,
                              const char* pdf, const char* title, Viewer_Result* result);

#endif
