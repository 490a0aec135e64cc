// qeltwin.h - our stand-in for the environment's GUI library.
// The programs call the environment's window, drawing, font, input, message,
// process and file services by these names. On this system our own layer
// provides them: environment and user settings from documented variables and a
// settings file, processes through posix_spawn, files through POSIX calls, a
// software framebuffer shown headless (event scripts, PNG screenshots) or in an
// SDL window, and a console form of the message box while no graphics mode runs.
// docs/platform.md describes each call.
// This header is the face of the layer for the programs: it defines nothing
// itself and includes the headers of the layer's modules, each of which
// declares what its own .cpp defines. The layer's modules include only the
// headers of what they use, never this one.
#ifndef KX_PLATFORM_QELTWIN_H
#define KX_PLATFORM_QELTWIN_H

#include "platform/qub_env.h"               // environment, user settings, the current object
#include "platform/qub_process.h"           // processes
#include "platform/qub_files.h"             // files
#include "platform/qub_tempfile.h"          // temporary files
#include "platform/qub_stdio.h"             // the program's stream functions, the mouse wheel
#include "platform/qub_console.h"           // texts for a terminal
#include "platform/qub_message.h"           // message box
#include "platform/qub_gfx.h"               // timer and close handler of the graphics mode
#include "platform/qub_window.h"            // graphics mode, window, clipboard
#include "platform/qub_screen.h"            // framebuffer, colours, drawing
#include "platform/qub_font.h"              // raster fonts and text
#include "platform/qub_ruler.h"             // ruler along a drawing
#include "platform/qub_bitmap.h"            // bitmaps, sheet frames
#include "platform/qub_treeimage.h"         // the programs' own small images
#include "platform/qub_mouse.h"             // pointer: shapes, cross-hair, restrictions
#include "platform/qub_input.h"             // mouse, keys, messages
#include "platform/qub_lineedit.h"          // one-line editors
#include "platform/qub_menu.h"              // pull-down menu
#include "platform/qub_chargrid.h"       // choice of a special character
#include "platform/qub_filedlg.h"           // file-name dialogs
#include "platform/qub_help.h"              // help file
#include "platform/qub_viewer.h"            // print-list viewer and printer
#include "platform/qub_oltable.h"           // print-list tables in a sheet
#include "platform/qub_sheet.h"             // property sheets
#include "platform/qub_sheet_edit.h"        // editing a sheet

#endif
