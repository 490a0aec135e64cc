// qub_charset.h - CP850 against Unicode, and UTF-8 (qub_charset.cpp).
// The ground of the layer's text handling: it needs no other module.
#ifndef KX_PLATFORM_QUB_CHARSET_H
#define KX_PLATFORM_QUB_CHARSET_H

long QUBGfx_Unicode_of_CP850(unsigned char byte);
int  QUBGfx_CP850_of_Unicode(long code);        // the byte, or -1 when CP850 lacks it
// UTF-8: the next character of *text (advanced past it), -1 when malformed;
// the bytes of a character of the basic plane into out, answering their count.
long QUBGfx_Decode_UTF8(const char** text);
int  QUBGfx_Encode_UTF8(long code, char out[4]);

#endif
