// koliwrt_comment.h - the user's remarks in the print list: a text word-
// wrapped into paragraph lines, with or without the remark logo in front.
#ifndef KX_KTOOLS_KOLIWRT_COMMENT_H
#define KX_KTOOLS_KOLIWRT_COMMENT_H

#include <cstdio>

// The text's wrapped lines at the current wrap width, each as a paragraph
// line (an empty one as a line of one blank); nothing for an empty text. 0.
int  Print_Wrapped_Text(FILE* stream, const char* text);
// The logo graphic, then the text wrapped at 600 pixels beside it. Nothing
// for a null or empty text or a text of one blank or one newline.
void Print_User_Comment(FILE* stream, const char* text);
// The text wrapped at 675 pixels, without the logo; the same texts give nothing.
void Print_User_Text(FILE* stream, const char* text);

#endif
