// nadlit.h - the literature list ("Vorschriften") at the end of the print
// list: the standards and explanatory literature of a group (a designation
// code of nadnorm.h). It reads the annex in force, so it stands above the
// annex set, while the designations stand below the annex records that use
// them. Text results lie in static buffers, valid until the next call.
#ifndef KX_NAD_NADLIT_H
#define KX_NAD_NADLIT_H

enum { NORM_LITERATURE_LINES = 6 };

// The lines of one literature group.
struct Norm_Literature {
    const char* line[NORM_LITERATURE_LINES];
};

// Fills the lines of the group into the record and returns their number. The
// lines of the German national annexes are given only while "Deutschland" is
// the annex in force.
int Get_Norm_Literature(int group, Norm_Literature* record);

#endif
