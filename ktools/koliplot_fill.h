// koliplot_fill.h - the fill-pattern sheet: a small print list that shows the
// fillings 0 to 64 of the graphic block, each in a framed cell with its
// number, so that the user can choose the fillings of a section picture.
#ifndef KX_KTOOLS_KOLIPLOT_FILL_H
#define KX_KTOOLS_KOLIPLOT_FILL_H

#include <cstdio>

// Writes the title line and the graphic block into the stream.
void Grafic_Fill_Pattern_Sheet(FILE* stream);
// Writes the sheet to the component file ".TMP" and shows it in the viewer;
// nothing happens when the file cannot be written.
void Show_Fill_Pattern_Sheet(void);

#endif
