// ravo_leader.h - leader labels: a leader line from a point to a horizontal
// shelf that carries a formatted text, plain or with a small right-angled
// triangle mark after the text. Each is one group in the current graphic
// block. P1 = (x1, y1) is the point referred to, P2 = (x2, y2) the start of
// the shelf, which runs along +x as far as the text needs; th is a text height
// in block units. Texts are cut to 254 characters and lose trailing blanks;
// they are written in the block's text height (the marked label sets th).
#ifndef KX_KTOOLS_RAVO_LEADER_H
#define KX_KTOOLS_RAVO_LEADER_H

void Grafic_Leader_Label(double x1, double y1, double x2, double y2, double th,
                         const char* format, ...) __attribute__((format(printf, 6, 7)));
void Grafic_Leader_Label_Mark(double x1, double y1, double x2, double y2, int no_mark, double th,
                              const char* format, ...) __attribute__((format(printf, 7, 8)));

#endif
