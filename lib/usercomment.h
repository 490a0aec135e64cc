// usercomment.h - the dialog in which the user edits a free remark for the
// print list, and a small dialog that shows one picture with an OK button.
#ifndef KX_LIB_USERCOMMENT_H
#define KX_LIB_USERCOMMENT_H

// The text after the dialog: when confirmed a new heap copy of the edited
// text (the old one is freed), else the old text. When the copy cannot be
// made the old text stays, and one line on standard error says the edit was
// not taken. Texts are blocks of the C heap (strdup, free).
char* Edit_User_Comment(char* text, const char* title);
// The copy of a confirmed text (null: strdup, the default). A test installs
// one that fails, as a shortage of memory would.
void Set_User_Comment_Copy(char* (*copy)(const char* text));
// Bytes of the edit buffer for a text: 5000, or four times its length when larger.
int   User_Comment_Buffer_Size(const char* text);
// Shows the picture (a bitmap file of width x height pixels) until the user
// presses OK or closes the dialog.
void  Show_Picture_Dialog(const char* title, const char* picture, int width, int height);

#endif
