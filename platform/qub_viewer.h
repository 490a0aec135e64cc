// qub_viewer.h - print-list viewer and printer (qub_viewer.cpp).
#ifndef KX_PLATFORM_QUB_VIEWER_H
#define KX_PLATFORM_QUB_VIEWER_H

// Print-list viewer and printer: render the print list (or plan file) at path
// into a PDF beside it (or in the private temporary directory when its
// directory is not writable). View opens the PDF with the desktop's viewer when
// a display is present; Print hands it to the print spooler (lp). Without a
// display the PDF's place is told on standard error; a viewer (xdg-open) or a
// spooler that is missing or fails is told there and in a message box that
// names the PDF (docs/platform.md). Title, path and
// PDF of the last call are readable below.
void        Quick_OLI_View(const char* title, const char* path);
void        Quick_OLI_Print(const char* title, const char* path);
const char* Quick_OLI_View_Last_Title(void);   // "" before the first call
const char* Quick_OLI_View_Last_Path(void);    // "" before the first call
const char* Quick_OLI_View_Last_Pdf(void);     // "" before the first call and after a failure

#endif
