// viewer_result.h - what a rendering answers: the pages of the PDF and the
// places not understood. Header only, shared by the renderers and the face.
#ifndef KX_VIEWER_VIEWER_RESULT_H
#define KX_VIEWER_VIEWER_RESULT_H

struct Viewer_Result {
    int pages;      // pages of the PDF
    int problems;   // places not understood (each named on standard error)
    int cut_short = 0;   // a print list ending inside an item: its last line, else 0
    const char* cut_item = nullptr;   // that item, a text of the program's own
};

#endif
