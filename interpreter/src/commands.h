// The command routines the dispatcher calls. Each takes the run and the
// command's parameter text (after the two mnemonic letters).
#ifndef NYPLOT_COMMANDS_H
#define NYPLOT_COMMANDS_H

#include <vector>

#include "interpreter.h"
#include "pen_motion.h"

namespace nyplot {

// Pen motion and attributes.
bool pen_family(Interpreter& run, char letter, const char* params);  // true: page break
// PA, PR, PD, PU with their pairs read straight from the stream.
void pen_motion(Interpreter& run, char letter);
void select_pen(Interpreter& run, const char* params);
// SP's pen selection, also for PE's pen flag; pens beyond 255 change nothing.
void use_pen(InterpreterState& state, int32_t pen);
void transparency(Interpreter& run, const char* params);
void tick_length(Interpreter& run, const char* params);
void tick_mark(Interpreter& run, bool horizontal);

// The coordinate system: scaling, scaling points, window, rotation, resets.
void scale(Interpreter& run, const char* params);
void place_scaling_points(Interpreter& run, const char* params, bool inPerCent);  // IP, IR
void input_window(Interpreter& run, const char* params);
void rotate(Interpreter& run, const char* params);
void initialize(Interpreter& run);
void default_values(Interpreter& run);
void plot_size(Interpreter& run, const char* params);

// Polygons and fill.
void polygon_mode(Interpreter& run, const char* params);
void fill_polygon(Interpreter& run, const char* params);
void edge_polygon(Interpreter& run);
// CI in polygon mode: the circle's points (pen plotter units) as a subpolygon.
void add_circle_subpolygon(Interpreter& run, const std::vector<PointD>& points);
// RA, RR, EA, ER, WG, EW: their outline (page units) becomes the polygon
// that FP fills and EP edges.
void keep_shape_outline(InterpreterState& state, std::vector<PointD> outline);
// IN and DF leave polygon mode and drop the polygon.
void leave_polygon_mode(InterpreterState& state);

// Line and fill attributes: line types and their patterns, pen widths and
// their unit, fill types and their anchor.
void line_type(Interpreter& run, const char* params);       // LT
void user_line_type(Interpreter& run, const char* params);  // UL
// PW: reads its two numbers and leaves the cursor after them.
void pen_width(InterpreterState& state, const char*& cursor);
void width_unit(Interpreter& run, const char* params);  // WU
void line_attributes(Interpreter& run, const char* params);  // LA
void fill_type(Interpreter& run, const char* params);   // FT
void raster_fill(Interpreter& run, const char* params);  // RF
void merge_control(Interpreter& run, const char* params);  // MC
void anchor_corner(Interpreter& run, const char* params);  // AC

// Shapes and arcs.
void rectangle_absolute(Interpreter& run, const char* params, bool filled);
void rectangle_relative(Interpreter& run, const char* params, bool filled);
void wedge(Interpreter& run, const char* params, bool filled);
void circle(Interpreter& run, const char* params);
void arc(Interpreter& run, const char* params, bool absolute);

// Labels and character settings.
void label(Interpreter& run, const char* params);
void buffer_label(Interpreter& run, const char* params);  // BL
void print_buffered_label(Interpreter& run);              // PB
void absolute_size(Interpreter& run, const char* params);
void relative_size(Interpreter& run, const char* params);
// A new P1 or P2 resizes characters whose size is relative.
void follow_scaling_points(InterpreterState& state);
void direction(Interpreter& run, const char* params);
void label_origin(Interpreter& run, const char* params);
void character_plot(Interpreter& run, const char* params);

// Polyline Encoded: reads its bytes straight from the stream.
void polyline_encoded(Interpreter& run);

// Curves, symbols, label layout and character sets.
void bezier(Interpreter& run, bool absolute);  // reads its pairs from the stream
void three_point_arc(Interpreter& run, const char* params, bool absolute);
void chord_tolerance(Interpreter& run, const char* params);
void symbol_mode(Interpreter& run, const char* params);
// The symbol of symbol mode at the current point, after a pen move.
void draw_symbol(Interpreter& run);
void terminator_mode(Interpreter& run, const char* params);
void transparent_data(Interpreter& run, const char* params);  // TD
void relative_direction(Interpreter& run, const char* params);
void text_path(Interpreter& run, const char* params);
void slant(Interpreter& run, const char* params);
void extra_space(Interpreter& run, const char* params);
void character_set(Interpreter& run, const char* params, bool alternate);
void font_definition(Interpreter& run, const char* params, bool alternate);
void select_set(Interpreter& run, bool alternate);
// What IN and DF put back of the curve, symbol and label settings.
void reset_text_and_curves(InterpreterState& state);

}  // namespace nyplot

#endif
