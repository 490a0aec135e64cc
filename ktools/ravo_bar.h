// ravo_bar.h - the label line of a layer of reinforcing bars in a picture of
// a reinforced-concrete section: a dimension-like line with cross lines and
// slash marks at both ends, and four texts along it (steel area, bar diameter
// with the diameter symbol and spacing, cover, steel grade with an optional
// position number). One group in the current graphic block.
#ifndef KX_KTOOLS_RAVO_BAR_H
#define KX_KTOOLS_RAVO_BAR_H

// Bar diameters in mm by index (ten entries) and steel grade names by index
// (three entries).
#define BAR_DIAMETER_COUNT 10
#define BAR_GRADE_COUNT    3
extern const int  Bar_Diameters[BAR_DIAMETER_COUNT + 2];
extern const char Bar_Grade_Names[BAR_GRADE_COUNT][14];

// h in block units (normally 0.1); grade 0 to 2 and diameter 0 to 9 index the
// tables; spacing in cm, area in cm², cover in m; number 0 for none. Nothing
// is drawn when the points are less than 5 world units apart; an index
// outside its table draws nothing and says so.
void Grafic_Bar_Label(double x1, double y1, double x2, double y2, double h, int grade,
                      int diameter, double spacing, double area, double cover, double v,
                      int number);

#endif
