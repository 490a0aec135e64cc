// viewer_cairo.h - cairo, loaded when the viewer first draws.
// The viewer is not linked against cairo: the Debian library needs the X
// libraries (its X surfaces), which a program that never shows a print list
// should not load. Viewer_Load_Cairo loads libcairo with dlopen and looks up
// the functions the viewer calls into Viewer_Cairo_Lib (their types come from
// cairo's headers); the viewer's modules call cairo only through that table,
// and only after a load that succeeded.
#ifndef KX_VIEWER_VIEWER_CAIRO_H
#define KX_VIEWER_VIEWER_CAIRO_H

#include <cairo-pdf.h>
#include <cairo.h>

// The cairo functions the viewer calls, by their names without "cairo_".
#define VIEWER_CAIRO_CALLS(F) \
    F(arc) \
    F(clip) \
    F(clip_extents) \
    F(close_path) \
    F(create) \
    F(debug_reset_static_data) \
    F(destroy) \
    F(fill) \
    F(image_surface_create) \
    F(image_surface_create_from_png_stream) \
    F(image_surface_get_data) \
    F(image_surface_get_height) \
    F(image_surface_get_stride) \
    F(image_surface_get_width) \
    F(line_to) \
    F(move_to) \
    F(new_path) \
    F(paint) \
    F(pdf_surface_add_outline) \
    F(pdf_surface_create) \
    F(pdf_surface_create_for_stream) \
    F(pdf_surface_set_metadata) \
    F(rectangle) \
    F(restore) \
    F(rotate) \
    F(save) \
    F(scale) \
    F(select_font_face) \
    F(set_dash) \
    F(set_fill_rule) \
    F(set_font_size) \
    F(set_line_cap) \
    F(set_line_width) \
    F(set_source_rgb) \
    F(set_source_surface) \
    F(show_page) \
    F(show_text) \
    F(status) \
    F(status_to_string) \
    F(stroke) \
    F(surface_destroy) \
    F(surface_finish) \
    F(surface_mark_dirty) \
    F(surface_status) \
    F(text_extents) \
    F(translate)

struct Viewer_Cairo_Calls {
#define VIEWER_CAIRO_SLOT(name) decltype(&cairo_##name) name;
    VIEWER_CAIRO_CALLS(VIEWER_CAIRO_SLOT)
#undef VIEWER_CAIRO_SLOT
};

// Valid after Viewer_Load_Cairo answered 1.
extern Viewer_Cairo_Calls Viewer_Cairo_Lib;

// Loads cairo once; 1 when every function was found, else 0 after one line on
// standard error saying why (the library is missing or lacks a function).
int Viewer_Load_Cairo(void);

#endif
