// kit_fields.cpp - the kit transform with its drawing primitives, the labels
// on boxes and lines, and the number, integer, choice and check-box fields.
#include "dlgkit/kit_fields.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "dlgkit/gfxtools.h"
#include "dlgkit/kit_elements.h"
#include "lib/counted_alloc.h"
#include "lib/ctools_num.h"
#include "lib/message_channel.h"
#include "lib/sva_items.h"
#include "platform/qub_console.h"
#include "platform/qub_screen.h"

// Turns drawing calls into items of the current area and builds the input fields on top of them.
// Coordinates pass through Kit_To_Screen and are rounded just before an item is added, so the
// file-wide transform and line mode must be set before the calls they are to affect. A field hands
// the scroll-view library a pointer to the number being edited; for scaled and integer fields this
// is a separate double, and a change callback carries the edit back to the caller's variable.
// Polygons, scaled numbers and choice tables stay in lists until Release_Kit_Fields_of_Area is
// called for their area.
static const double FIVE_DEGREES = PI / 36.0;

// The transform and the line mode.
static double s_cx = 0.0, s_cy = 0.0, s_angle = 0.0, s_scale = 1.0;
// Mode 1 lets Add_Kit_Line draw; another value suppresses it, and with it rectangles, circles,
// arcs, polylines and label underlines. Filled shapes and dimension lines do not look at it.
static int s_line_mode = 1;

// The filled polygons of the areas, each its own points (area pixels) and
// colour, handed to its draw item and freed with its area.
struct Kit_Polygon {
    int area;
    int colour;
    int count;
    int* x;
    int* y;
    Kit_Polygon* next;
};
static Kit_Polygon* s_polygons = nullptr;

// The number a scaled field shows and edits. The caller's variable is never
// multiplied: the field edits shown, and an edit writes shown / factor back,
// so the variable always holds the unscaled value.
struct Kit_Shown_Cell {
    int area;
    double* target;
    double factor;
    double shown;            // what the field edits
    // Compared with shown to tell a real edit from an untouched number, so that merely leaving the
    // field does not rewrite the caller's variable.
    double built;            // shown as computed at the last build
    Kit_Shown_Cell* next;
};
static Kit_Shown_Cell* s_cells = nullptr;

// The entry tables of the choice lists, freed with their area.
struct Kit_Choice_Table {
    int area;
    SVA_Choice_Entry* entries;
    Kit_Choice_Table* next;
};
static Kit_Choice_Table* s_choices = nullptr;

static int _Round(double v) { return (int)(v < 0 ? v - 0.5 : v + 0.5); }

// ---------------------------------------------------------------- transform

void Set_Kit_Transform(double cx, double cy, double angle, double scale)
{
    s_cx = cx;
    s_cy = cy;
    s_angle = angle;
    s_scale = scale;
}

double Kit_Transform_Scale(void) { return s_scale; }

// Scales first, then subtracts the offset, then turns, so the offset counts in scaled units and
// not in model units. With scale 2, cx 10 and angle 0, x = 20 becomes 2 * 20 - 10 = 30. Both
// results need both inputs, which is why u and v are computed before either pointer is written.
void Kit_To_Screen(double* x, double* y)
{
    double c = cos(s_angle), s = sin(s_angle);
    double u = s_scale * *x - s_cx, v = s_scale * *y - s_cy;
    *x = u * c + v * s;
    *y = v * c - u * s;
}

// Undoes Kit_To_Screen in reverse order: turn back, add the offset, divide by the scale. The scale
// must not be zero. A point that was rounded to a pixel on the way out comes back only to within
// that rounding.
void Screen_To_Kit(double* x, double* y)
{
    double c = cos(s_angle), s = sin(s_angle);
    double u = *x, v = *y;
    *x = ((u * c - v * s) + s_cx) / s_scale;
    *y = ((v * c + u * s) + s_cy) / s_scale;
}

// The parameters are copies, so transforming them in place leaves the caller's values alone. The
// offset cancels in the differences and a turn keeps lengths, so the result is the model distance
// times the size of the scale, unrounded.
double Kit_Transformed_Length(double x1, double y1, double x2, double y2)
{
    Kit_To_Screen(&x1, &y1);
    Kit_To_Screen(&x2, &y2);
    return hypot(x2 - x1, y2 - y1);
}

void Set_Kit_Line_Mode(int mode) { s_line_mode = mode; }

static void _Screen_Point(double x, double y, int* ix, int* iy)
{
    Kit_To_Screen(&x, &y);
    *ix = _Round(x);
    *iy = _Round(y);
}

static void _Line(double x1, double y1, double x2, double y2)
{
    int area = Kit_Area();
    // A negative area means there is nowhere to put the item; the drawing calls then do nothing,
    // so callers need not test for it.
    if (area < 0) return;
    int a, b, c, d;
    _Screen_Point(x1, y1, &a, &b);
    _Screen_Point(x2, y2, &c, &d);
    Add_Line_to_SVA(area, a, b, c, d, Kit_Text_Colour());
}

void Add_Kit_Line(double x1, double y1, double x2, double y2)
{
    if (s_line_mode == 1) _Line(x1, y1, x2, y2);
}

void Add_Kit_Rectangle(double x1, double y1, double x2, double y2)
{
    Add_Kit_Line(x1, y1, x2, y1);
    Add_Kit_Line(x2, y1, x2, y2);
    Add_Kit_Line(x2, y2, x1, y2);
    Add_Kit_Line(x1, y2, x1, y1);
}

// Two opposite corners are transformed and given to the box item; the other two are not computed.
// The fill colour is read now, so it has to be set before the call.
void Add_Kit_Filled_Box(double x1, double y1, double x2, double y2)
{
    int area = Kit_Area();
    if (area < 0) return;
    int a, b, c, d;
    _Screen_Point(x1, y1, &a, &b);
    _Screen_Point(x2, y2, &c, &d);
    Add_Box_to_SVA(area, a, b, c, d, Kit_Fill_Colour());
}

void Add_Kit_Circle(double x, double y, double r)
{
    double px[72], py[72];
    for (int k = 0; k < 72; k++) {
        px[k] = x + r * cos(k * FIVE_DEGREES);
        py[k] = y + r * sin(k * FIVE_DEGREES);
    }
    // The index wraps, so the last line runs from point 71 back to point 0 and closes the 72-sided
    // outline.
    for (int k = 0; k < 72; k++) Add_Kit_Line(px[k], py[k], px[(k + 1) % 72], py[(k + 1) % 72]);
}

void Add_Kit_Arc(double x, double y, double r, double start, double end)
{
    if (start >= end) return;
    double px[72], py[72];
    int n = 0;
    // The angle is computed from n afresh and not summed up, so rounding errors do not pile up.
    // Points lie at start and every five degrees after it while below end: 0 to 12 degrees gives
    // points at 0, 5 and 10 and thus two lines. The test on n keeps the two arrays within their 72
    // places.
    for (double a = start; a < end && n < 72; a = start + n * FIVE_DEGREES) {
        px[n] = x + r * cos(a);
        py[n] = y + r * sin(a);
        n++;
    }
    for (int k = 1; k < n; k++) Add_Kit_Line(px[k - 1], py[k - 1], px[k], py[k]);
}

void Add_Kit_Polyline(int n, const double* x, const double* y)
{
    if (n < 1) return;
    // A single point has no neighbour to connect to, so it goes out as a line of zero length.
    if (n == 1) {
        Add_Kit_Line(x[0], y[0], x[0], y[0]);
        return;
    }
    for (int k = 1; k < n; k++) Add_Kit_Line(x[k - 1], y[k - 1], x[k], y[k]);
}

// A disc as boxes between opposite points of the circle, from the vertical
// diameter to the horizontal one; the step keeps the staircase below a pixel.
void Add_Kit_Disc(double x, double y, double r)
{
    int area = Kit_Area();
    if (area < 0) return;
    double step = r < 10 ? PI / 32 : r < 100 ? PI / 64 : PI / 128;
    // phi starts at 0, where the two points are the ends of the vertical diameter, and the boxes
    // grow wider and flatter with it. The loop ends once the next angle would reach 90 degrees,
    // where the box would have no height left. Both corners are transformed anew for each box.
    for (int k = 0;; k++) {
        double phi = k * step;
        int a, b, c, d;
        _Screen_Point(x + r * sin(phi), y + r * cos(phi), &a, &b);
        _Screen_Point(x - r * sin(phi), y - r * cos(phi), &c, &d);
        Add_Box_to_SVA(area, a, b, c, d, Kit_Fill_Colour());
        if (phi + step >= PI / 2) break;
    }
}

// Draw callback of the polygon item. The stored points are relative to the area, and since the
// item was added at 0, 0, the position handed in as x0, y0 is what shifts them to where the area
// now lies. The shifted points go into temporary arrays because the stored ones are needed
// unshifted for the next redraw.
static int _Draw_Kit_Polygon(int x0, int y0, int x1, int y1, void* data)
{
    const Kit_Polygon* poly = (const Kit_Polygon*)data;
    if (!poly || poly->count < 1) return 0;
    int* xs = (int*)Counted_Realloc(nullptr, poly->count * (int)sizeof(int), 0);
    int* ys = (int*)Counted_Realloc(nullptr, poly->count * (int)sizeof(int), 0);
    // If either array could not be allocated the polygon is left out of this redraw; both pointers
    // still go through the release below.
    if (xs && ys) {
        for (int k = 0; k < poly->count; k++) {
            xs[k] = poly->x[k] + x0;
            ys[k] = poly->y[k] + y0;
        }
        pxFgc(poly->colour);
        pxFill(poly->count, xs, ys);
    }
    Counted_Free((void**)&xs);
    Counted_Free((void**)&ys);
    (void)x1;
    (void)y1;   // the box's diagonal would be a stray stroke near the origin: not drawn
    return 0;
}

// Does not touch s_polygons, so a polygon that is in the list must be unlinked first. The struct
// goes last because it holds the two array pointers.
static void _Free_Kit_Polygon(Kit_Polygon* poly)
{
    Counted_Free((void**)&poly->x);
    Counted_Free((void**)&poly->y);
    Counted_Free((void**)&poly);
}

void Add_Kit_Filled_Polygon(int n, const double* x, const double* y)
{
    int area = Kit_Area();
    if (area < 0 || n < 1) return;
    Kit_Polygon* poly = (Kit_Polygon*)Counted_Calloc((int)sizeof(Kit_Polygon));
    if (!poly) return;
    poly->x = (int*)Counted_Realloc(nullptr, n * (int)sizeof(int), 0);
    poly->y = (int*)Counted_Realloc(nullptr, n * (int)sizeof(int), 0);
    // Checked before the polygon is linked, so the list holds only polygons with both arrays, and
    // the failed one can be freed without unlinking.
    if (!poly->x || !poly->y) {
        _Free_Kit_Polygon(poly);
        return;
    }
    poly->area = area;
    poly->count = n;
    poly->colour = Kit_Fill_Colour();
    // Starting from 0, these can only fall, so they record how far the polygon reaches into
    // negative coordinates. The points (5, 8) and (-3, 2) give -3 and 0.
    int least_x = 0, least_y = 0;
    for (int k = 0; k < n; k++) {
        _Screen_Point(x[k], y[k], &poly->x[k], &poly->y[k]);
        if (poly->x[k] < least_x) least_x = poly->x[k];
        if (poly->y[k] < least_y) least_y = poly->y[k];
    }
    poly->next = s_polygons;
    s_polygons = poly;
    // The item receives the polygon itself as its data, so the polygon must stay allocated for as
    // long as the area may still draw that item.
    Add_Draw_Function_to_SVA(area, 0, 0, least_x, least_y, poly, _Draw_Kit_Polygon);
}

// Screen lengths back into model units: the inverse turn and scale of the
// transform, without its offsets (a length, not a position).
static void _Screen_To_Model_Units(double* x, double* y)
{
    double c = cos(s_angle), s = sin(s_angle);
    double u = *x, v = *y;
    *x = (u * c - v * s) / s_scale;
    *y = (v * c + u * s) / s_scale;
}

// Draws a measured line with a short cross line at either end. Modes 1 and 3 take the x values as
// screen lengths, modes 0 and 3 the y values; with another mode the points are model coordinates
// throughout. The lines are added directly, so the line mode has no influence on them.
void Add_Kit_Dimension_Line(int mode, double x1, double y1, double x2, double y2, double e)
{
    int area = Kit_Area();
    if (area < 0) return;
    if (mode == 0 || mode == 1 || mode == 3) {
        // Both coordinates of a point are converted together because the inverse turn mixes x and
        // y; the mode then decides which of the converted values replace the originals.
        double ax = x1, ay = y1, bx = x2, by = y2;
        _Screen_To_Model_Units(&ax, &ay);
        _Screen_To_Model_Units(&bx, &by);
        if (mode == 1 || mode == 3) {
            x1 = ax;
            x2 = bx;
        }
        if (mode == 0 || mode == 3) {
            y1 = ay;
            y2 = by;
        }
    }
    // Five pixels expressed in model units, since the end points are still to pass through the
    // scale. With scale 2 this is 2.5, and an extension e of 20 becomes 10.
    double t = 5.0 / s_scale;
    double alpha = Line_Angle(x1, y1, x2, y2);
    double px[2] = {x1, x2}, py[2] = {y1, y2};
    // Turning by the line's own angle lays it along the local x axis, so overshoot and cross lines
    // become plain additions to x or y. The later call with -alpha turns the six finished points
    // back.
    Points_To_Local(px, py, 2, 0.0, 0.0, alpha, 1.0);
    // The sign makes both ends grow outwards whichever lies further left: for local x values 100
    // and 40, d is -t and the line runs from 100 + t to 40 - t.
    double d = px[1] < px[0] ? -t : t;
    double qx[6] = {px[0] - d, px[1] + d, px[0], px[0], px[1], px[1]};
    double qy[6] = {py[0], py[1], py[0] - t, py[0] + e / s_scale, py[1] - t, py[1] + e / s_scale};
    Points_To_Local(qx, qy, 6, 0.0, 0.0, -alpha, 1.0);
    int ix[6], iy[6];
    for (int k = 0; k < 6; k++) _Screen_Point(qx[k], qy[k], &ix[k], &iy[k]);
    int colour = Kit_Text_Colour();
    Add_Line_to_SVA(area, ix[0], iy[0], ix[1], iy[1], colour);
    Add_Line_to_SVA(area, ix[2], iy[2], ix[3], iy[3], colour);
    Add_Line_to_SVA(area, ix[4], iy[4], ix[5], iy[5], colour);
}

// ---------------------------------------------------------------- labels

int Add_Kit_Underlined_Label(int x, int y, const char* text, int* enabled)
{
    if (Kit_Area() < 0) return 0;
    int w = Kit_Label_Width(text, Kit_Text_Style());
    Add_Kit_Line(x - 2, y + 3, x + w + 2, y + 3);
    _Kit_Label(x, y, text, enabled ? *enabled : 1);
    // The underline reaches two units past the text on either side, hence the four added to the
    // width.
    return w + 4;
}

int Add_Kit_Boxed_Label(int x, int y, const char* text, int* enabled)
{
    if (Kit_Area() < 0) return 0;
    int w = Kit_Label_Width(text, Kit_Text_Style());
    // The box is added ahead of the text so that the text lies on it. Its margin of three on both
    // sides makes up the six added to the returned width.
    Add_Kit_Filled_Box(x - 3, y + 5, x + w + 3, y - 12);
    _Kit_Label(x, y, text, enabled ? *enabled : 1);
    return w + 6;
}

int Add_Kit_Boxed_Shadow_Label(int x, int y, const char* text, int* enabled)
{
    if (Kit_Area() < 0) return 0;
    int w = Kit_Label_Width(text, Kit_Text_Style());
    Add_Kit_Filled_Box(x - 3, y + 5, x + w + 3, y - 12);
    return Add_Kit_Shadow_Label(x, y, text, enabled) + 6;
}

// ---------------------------------------------------------------- fields

// Colour and enabled flag of a three-state number field or choice list; a
// read-only one gets a light grey ground (box given by the caller).
static void _Field_State(const int* state, int* colour, int** flag)
{
    Kit_State* kit = Kit_Current_State();
    int s = state ? *state : 1;
    if (s == 1) {
        *colour = kit->text_colour;
        *flag = &kit->always_one;
    } else if (s == -1) {
        *colour = Shade_Colour(kit->text_colour, 40.0);
        kit->fill_colour = Nearest_RGB_Color(220, 220, 220);
        *flag = &kit->always_zero;
    } else {
        *colour = Kit_Disabled_Colour();
        *flag = &kit->always_zero;
    }
}

// Recognises a scaled field by the address of its shown number. This is how the change callback,
// which receives nothing but that address, gets to the target and factor; a plain variable of the
// caller finds no cell and yields null.
static Kit_Shown_Cell* _Cell_Of_Shown(double* shown)
{
    for (Kit_Shown_Cell* c = s_cells; c; c = c->next)
        if (&c->shown == shown) return c;
    return nullptr;
}

// An edit of a scaled field: the caller's variable gets the unscaled value.
// An unchanged number leaves the variable as it was (no round trip through
// the factor).
static void _Write_Back_Scaled(double* shown)
{
    Kit_Shown_Cell* c = _Cell_Of_Shown(shown);
    if (!c || c->shown == c->built) return;
    *c->target = c->shown / c->factor;
    // From here on the stored number counts as unchanged, so another call without a further edit
    // does nothing.
    c->built = c->shown;
}

// The cell of a scaled field on target in the area, its number shown
// computed anew from the caller's variable.
static Kit_Shown_Cell* _Shown_Cell(int area, double* target, double factor)
{
    Kit_Shown_Cell* c = s_cells;
    while (c && !(c->area == area && c->target == target)) c = c->next;
    if (!c) {
        c = (Kit_Shown_Cell*)Counted_Calloc((int)sizeof(Kit_Shown_Cell));
        if (!c) return nullptr;
        c->area = area;
        c->target = target;
        c->next = s_cells;
        s_cells = c;
    }
    c->factor = factor;
    c->shown = *target * factor;
    c->built = c->shown;
    return c;
}

// The area must match too, because the same variable can have a cell in several areas.
double* Kit_Shown_Value(double* value)
{
    for (Kit_Shown_Cell* c = s_cells; c; c = c->next)
        if (c->target == value && c->area == Kit_Area()) return &c->shown;
    return value;
}

// Walks the three lists by the address of the incoming link, so the first element is removed like
// any other. After a removal the link stays where it is, because it already leads to the next
// element. Items of the area must no longer be drawn or edited afterwards: their numbers, points
// and entry texts tables are gone.
void Release_Kit_Fields_of_Area(int area)
{
    Kit_Shown_Cell** link = &s_cells;
    while (*link) {
        Kit_Shown_Cell* c = *link;
        if (c->area == area) {
            *link = c->next;
            Counted_Free((void**)&c);
        } else {
            link = &c->next;
        }
    }
    Kit_Polygon** poly = &s_polygons;
    while (*poly) {
        Kit_Polygon* p = *poly;
        if (p->area == area) {
            *poly = p->next;
            _Free_Kit_Polygon(p);
        } else {
            poly = &p->next;
        }
    }
    Kit_Choice_Table** table = &s_choices;
    while (*table) {
        Kit_Choice_Table* t = *table;
        if (t->area == area) {
            *table = t->next;
            Counted_Free((void**)&t->entries);
            Counted_Free((void**)&t);
        } else {
            table = &t->next;
        }
    }
}

// The number field itself: a float field at (x + 7, y) on number, with the
// three-state colouring; colour >= 0 replaces the text colour.
static int _Number_Field(int x, int y, double* number, int w, int d, int colour, int* state,
                         SVA_Number_Callback callback)
{
    int area = Kit_Area();
    if (area < 0 || w <= 0) return 0;
    Kit_State* kit = Kit_Current_State();
    Kit_Shown_Cell* cell = _Cell_Of_Shown(number);
    // For a scaled field the caller's variable is remembered and not the cell, which is derived
    // from it and freed with the area.
    _Kit_Remember(cell ? cell->target : number, (int)sizeof(double));
    int saved = kit->text_colour;
    // The override has to be in place before _Field_State, which derives the shown colour from the
    // kit's text colour. It is taken back below so that later elements keep their own colour.
    if (colour >= 0) kit->text_colour = colour;
    int shown_colour;
    int* flag;
    _Field_State(state, &shown_colour, &flag);
    if (state && *state == -1) Add_Kit_Filled_Box(x, y + 5, x + w * 8 + 14, y - 13);
    char format[32];
    // Builds the field's format from width and decimals: w = 8 and d = 2 give "%8.2f".
    snprintf(format, sizeof format, "%%%d.%df", w, d);
    Add_Float_Field_to_SVA(area, x + 7, y, number, format, kit->text_style & KIT_STYLE_EMPHASIS,
                           shown_colour, flag);
    // The call names the area and not the field, so it has to come right after the field was
    // added.
    if (callback) Set_SVA_Change_Callback(area, callback);
    kit->text_colour = saved;
    Set_Kit_Last_Element(x, y - 13, x + w * 8 + 15, y + 5, state ? *state : 1);
    // Eight pixels per character plus 15 for the frame: a field of 6 characters takes 63 pixels.
    return w * 8 + 15;
}

// The number a scaled field edits: the caller's variable itself for the
// factor 1, else the shown cell (registered in the level's display factors,
// which now only name the scaled variables of the level).
static double* _Scaled_Number(double* value, double factor)
{
    if (factor == 1.0) return value;
    _Kit_Register_Factor(value, factor);
    Kit_Shown_Cell* c = _Shown_Cell(Kit_Area(), value, factor);
    // If no cell can be allocated, the field falls back to the caller's variable itself, unscaled;
    // callers notice this by comparing pointers and then install no write-back.
    return c ? &c->shown : value;
}

int Add_Kit_Number_Field(int x, int y, double* value, int w, int d, int* state)
{
    return _Number_Field(x, y, value, w, d, -1, state, nullptr);
}

int Add_Kit_Scaled_Number_Field(int x, int y, double* value, double factor, int w, int d,
                                int* state)
{
    // Tested here as well as in _Number_Field, so that a field which will not be built leaves
    // neither a factor nor a cell behind.
    if (Kit_Area() < 0 || w <= 0) return 0;
    double* number = _Scaled_Number(value, factor);
    return _Number_Field(x, y, number, w, d, -1, state,
                         number == value ? nullptr : _Write_Back_Scaled);
}

int Add_Kit_Coloured_Number_Field(int x, int y, double* value, int w, int d, int colour,
                                  int* state)
{
    return _Number_Field(x, y, value, w, d, colour < 0 ? Kit_Text_Colour() : colour, state, nullptr);
}

// An edit of an integer field: the int follows its shadow at once.
static void _Write_Back_Int(double* shadow)
{
    Kit_Value_Table* t = Kit_Values();
    for (int k = 0; k < t->shadow_total; k++)
        if (&t->shadows[k].shadow == shadow) {
            double v = *shadow;
            *t->shadows[k].target = (int)(v < 0 ? trunc(v - 0.5) : trunc(v + 0.5));
        }
}

static int _Int_Field(int x, int y, int* value, int w, int clamp, int min, int max, int* state)
{
    if (Kit_Area() < 0 || w <= 0) return 0;
    _Kit_Remember(value, (int)sizeof(int));
    // The scroll-view field edits a double, so an integer is edited through a shadow that the
    // callback copies back. Without a free shadow the field is reported, left out and given the
    // width 0.
    double* shadow = _Kit_Int_Shadow(value);
    if (!shadow) {
        QUBReport("Eingabefeld: Tabelle der Ganzzahlfelder voll, Feld nicht angelegt");
        return 0;
    }
    // The limits are applied when the field is built, and the integer is corrected at once without
    // waiting for an edit. The callback itself does not clamp, so a later entry outside the range
    // stands until the field is built again. Should min exceed max, max wins because it is tested
    // last.
    if (clamp) {
        if (*shadow < min) *shadow = min;
        if (*shadow > max) *shadow = max;
        _Write_Back_Int(shadow);
    }
    int area = Kit_Area();
    int colour;
    int* flag;
    _Field_State(state, &colour, &flag);
    if (state && *state == -1) Add_Kit_Filled_Box(x, y + 5, x + w * 8 + 14, y - 13);
    char format[32];
    snprintf(format, sizeof format, "%%%d.0f", w);
    Add_Float_Field_to_SVA(area, x + 7, y, shadow, format, Kit_Text_Style() & KIT_STYLE_EMPHASIS,
                           colour, flag);
    Set_SVA_Change_Callback(area, _Write_Back_Int);
    Set_Kit_Last_Element(x, y - 13, x + w * 8 + 15, y + 5, state ? *state : 1);
    return w * 8 + 15;
}

int Add_Kit_Int_Field(int x, int y, int* value, int w, int* state)
{
    return _Int_Field(x, y, value, w, 0, 0, 0, state);
}

int Add_Kit_Clamped_Int_Field(int x, int y, int* value, int w, int min, int max, int* state)
{
    return _Int_Field(x, y, value, w, 1, min, max, state);
}

int Add_Kit_Labelled_Number_Field(int x, int y, const char* label, double* value, int w, int d,
                                  const char* unit, int* state)
{
    if (Kit_Area() < 0 || w <= 0) return 0;
    int fx = x + 3;
    if (label && *label) fx = x + _Kit_Label(x, y, label, state ? *state : 1) + 3;
    // end is the right edge so far as an absolute position; the returned width is measured from x
    // and therefore includes label, gaps and unit.
    int end = fx + _Number_Field(fx, y, value, w, d, -1, state, nullptr);
    if (unit && *unit) end += 3 + _Kit_Label(end + 3, y, unit, state ? *state : 1);
    return end - x;
}

int Add_Kit_Symbol_Number_Field(int x, int y, const char* symbol, const char* index,
                                double* value, double factor, int w, int d, const char* unit,
                                int* state)
{
    if (Kit_Area() < 0 || w <= 0) return 0;
    int fx = x;
    if (symbol && *symbol) fx = x + _Kit_Symbol(x, y, symbol, index, state) + 3;
    int end = fx + Add_Kit_Scaled_Number_Field(fx, y, value, factor, w, d, state);
    if (unit && *unit) end += 3 + _Kit_Label(end + 3, y, unit, state ? *state : 1);
    return end - x;
}

// The range rule judges the number shown (in the field's units) to d
// decimals, so that 10.004 shown with two decimals is no excess of 10.
int Add_Kit_Ranged_Number_Field(int x, int y, double* value, double factor, int w, int d,
                                double min, double max, const char* name, int* state)
{
    if (Kit_Area() < 0 || w <= 0) return 0;
    // Remembered before the clamp below can change the variable.
    _Kit_Remember(value, (int)sizeof(double));
    double* number = _Scaled_Number(value, factor);
    if (name) {
        char number_format[16], text[300];
        snprintf(number_format, sizeof number_format, "%%.%df", d);
        char limit[64];
        // The limits are in shown units. With max 10 and two decimals, 10.004 exceeds by 0.004,
        // which rounds to 0 and brings no message; 10.01 does bring one.
        if (Round_Decimals(*number - max, d) > 0) {
            snprintf(limit, sizeof limit, number_format, max);
            snprintf(text, sizeof text, "%s darf den Wert %s nicht überschreiten", name, limit);
            Hint_Message_In_Mode(0, "%s", text);
        } else if (Round_Decimals(*number - min, d) < 0) {
            snprintf(limit, sizeof limit, number_format, min);
            snprintf(text, sizeof text, "%s darf den Wert %s nicht unterschreiten", name, limit);
            Hint_Message_In_Mode(0, "%s", text);
        }
    }
    // Unlike the message, the clamp compares exactly, so 10.004 is silently set to 10. It also
    // works without a name, which merely switches the messages off.
    double clamped = *number < min ? min : *number > max ? max : *number;
    if (clamped != *number) {
        *number = clamped;
        // Setting the shown number alone would not reach the variable of a scaled field. It now
        // differs from built, so the write-back goes through; an unscaled field has already been
        // changed by the assignment.
        if (number != value) _Write_Back_Scaled(number);
    }
    return _Number_Field(x, y, number, w, d, -1, state,
                         number == value ? nullptr : _Write_Back_Scaled);
}

int Add_Kit_Check_Box(int x, int y, const char* label, int* value, int* state)
{
    int area = Kit_Area();
    if (area < 0) return 0;
    Kit_State* kit = Kit_Current_State();
    int s = state ? *state : 1;
    int background = Nearest_RGB_Color(255, 251, 240);
    // On this particular ground colour the box gets a white square of its own. The fill colour is
    // borrowed for it and put back at once.
    if (kit->fill_colour == background && (s == 1 || s == -1)) {
        int saved = kit->fill_colour;
        kit->fill_colour = Nearest_RGB_Color(255, 255, 255);
        Add_Kit_Filled_Box(x, y, x + 10, y - 10);
        kit->fill_colour = saved;
    }
    int style = kit->text_style;
    // Bold marks a ticked box that is not disabled. This is decided while building, so a click
    // shows in the label's weight only after the element is built again.
    if (value && *value && s) style |= KIT_STYLE_BOLD;
    _Kit_Remember(value, (int)sizeof(int));
    int colour = (s == 1 || s == -1) ? kit->text_colour : Kit_Disabled_Colour();
    int* flag = s == 1 ? &kit->always_one : &kit->always_zero;
    Add_Check_Box_to_SVA(area, x + 20, y, label, style, colour, value, flag);
    // A read-only box carries the zero flag just like a disabled one; its label is added once more
    // as plain text in the normal text colour.
    if (s == -1 && label) Add_Text_to_SVA(area, x + 20, y, label, style, kit->text_colour, 0);
    int emph = (style & KIT_STYLE_EMPHASIS) ? 2 : 0;
    int w;
    if (!label || !*label) {
        w = 13;
    } else {
        int m = Kit_Label_Width(label, style & ~KIT_STYLE_EMPHASIS);
        m = m > 0 ? m - 3 : 0;   // the measured text alone
        // The 23 covers the box, the gap and the margin behind the text. A label width of 53 gives
        // m = 50 and thus 73, or 75 with emphasis.
        w = (m > 0 ? m + 23 : 20) + emph;
    }
    Set_Kit_Last_Element(x, y - 13, x + w, y + 5, s);
    return w;
}

int Add_Kit_Choice_List(int x, int y, const char* texts, const int* colours, int stride, int count,
                        int* selection, int* state)
{
    int area = Kit_Area();
    // texts is one block of strings, each in a slot of stride bytes; fewer than two bytes could
    // not hold a character and its terminator.
    if (area < 0 || count < 1 || stride < 2 || !texts) return 0;
    Kit_State* kit = Kit_Current_State();
    int s = state ? *state : 1;
    if (s == -1) {
        kit->fill_colour = Nearest_RGB_Color(220, 220, 220);
        Add_Kit_Filled_Box(x, y + 5, x - 1, y - 13);
    }
    int colour;
    int* flag;
    _Field_State(state, &colour, &flag);
    // The table is linked only after both allocations have worked, so the release function never
    // meets a half-built one.
    Kit_Choice_Table* table = (Kit_Choice_Table*)Counted_Calloc((int)sizeof(Kit_Choice_Table));
    if (!table) return 0;
    table->entries = (SVA_Choice_Entry*)Counted_Calloc(count * (int)sizeof(SVA_Choice_Entry));
    if (!table->entries) {
        Counted_Free((void**)&table);
        return 0;
    }
    table->area = area;
    table->next = s_choices;
    s_choices = table;
    int widest = 0;
    for (int k = 0; k < count; k++) {
        const char* text = texts + (size_t)k * stride;
        table->entries[k].colour = colours ? colours[k] : colour;
        // Points into the caller's block and copies nothing, so that block must live as long as
        // the list. The cast in the offset makes the multiplication run in size_t, beyond the
        // range of int.
        table->entries[k].text = text;
        int w = Kit_Label_Width(text, kit->text_style);
        if (w > widest) widest = w;
    }
    // The width in whole characters of eight pixels, rounded down: a widest text of 100 pixels
    // gives 12 and a returned width of 12 * 8 + 33 = 129.
    int c = widest / 8;
    _Kit_Remember(selection, (int)sizeof(int));
    Add_Choice_List_to_SVA(area, x + 7, y, table->entries, kit->text_style, c, count, selection, flag);
    Set_Kit_Last_Element(x, y - 13, x + c * 8 + 33, y + 5, s);
    return c * 8 + 33;
}
