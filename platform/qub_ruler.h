// qub_ruler.h - the ruler along a drawing in the window (qub_ruler.cpp): a
// strip along the top edge for the drawing's horizontal model coordinate and
// one along the left edge for the vertical one, with ticks and numbers in
// model units. The caller describes the ruler with the Set_Lineal_* calls
// and draws it with Draw_Lineal; the settings stay for the run.
#ifndef KX_PLATFORM_QUB_RULER_H
#define KX_PLATFORM_QUB_RULER_H

// Bits of the ruler type.
enum {
    QUB_RULER_TOP = 0x1,      // strip along the top edge (horizontal coordinate)
    QUB_RULER_LEFT = 0x2,     // strip along the left edge (vertical coordinate)
    QUB_RULER_MINOR = 0x4,    // short ticks between the numbered ones
    QUB_RULER_NUMBERS = 0x8   // numbers beside the long ticks
};

// Which strips and marks Draw_Lineal draws (QUB_RULER_* bits; 15 all).
void Set_Lineal_Type(int type);
// Colour indexes of the strips, of the ticks and numbers, and of the tick at
// the model value 0.
void Set_Lineal_Color(int band, int marks, int zero);
// The ruler's frame in pixels, corners included, and the width of its strips.
void Set_Lineal_Viewport(int band_width, int x1, int y1, int x2, int y2);
// The drawing's transform: model value to pixel and back, for the horizontal
// (x_of, model_x) and the vertical coordinate (y_of, model_y).
void Set_Lineal_Transform(double (*x_of)(double), double (*y_of)(double),
                          double (*model_x)(double), double (*model_y)(double));
// Draws the ruler; answers 0, or -1 with nothing drawn outside the graphics
// mode, without a transform or for a frame too small for its strips.
int  Draw_Lineal(void);

#endif
