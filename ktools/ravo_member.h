// ravo_member.h - the member diagram: values along a straight member plotted
// as ordinates square to it, as the diagrams of internal forces along a beam
// are drawn. The area between member and value line is filled and outlined,
// the values at both ends and at every turning point are written, each
// turning point gets a small circle with the sign of its value, and the
// member line is drawn over it, optionally with a dashed reference line.
// A Member_Diagram record owns its two arrays (counted allocation); it is
// initialised once, filled by the caller, drawn any number of times, copied
// and freed. The drawing opens no group: pen, line type, filling and text
// height stay in force in the block.
#ifndef KX_KTOOLS_RAVO_MEMBER_H
#define KX_KTOOLS_RAVO_MEMBER_H

struct Member_Diagram {
    char    name[12];         // copied, not drawn
    int     filling;          // filling of the area (11); below 0 no filling line
    double  x1, y1;           // start of the member, world
    double  x2, y2;           // end of the member
    int     reference_line;   // non-zero: dashed reference line (1)
    int     option;           // copied, not drawn (2)
    int     n;                // number of stations
    double* stations;         // n distances from the start along the member, world
    double* values;           // n values
    double  scale;            // world units of ordinate per unit of value (1.0)
    double  label_offset;     // value texts beyond the value line, block units (0.3)
    int     digits;           // decimals of the value texts (2)
    int     flip;             // non-zero: positive values right of start -> end (1)
};

// Defaults; for n above 0 both arrays of n zeros, else both null.
void Member_Diagram_Init(Member_Diagram* record, int n);
// Every field; the target's arrays resized to the source's n and filled, or
// released for n of 0 or less.
void Member_Diagram_Copy(Member_Diagram* target, const Member_Diagram* source);
void Member_Diagram_Free(Member_Diagram* record);
// Nothing is drawn for a member shorter than 0.1 block units or without
// stations (said on standard error); stations beyond the end are drawn at it.
void Grafic_Member_Diagram(const Member_Diagram* record);

#endif
