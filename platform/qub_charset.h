// qub_charset.h - CP850 against Unicode, and UTF-8 (qub_charset.cpp).
// The ground of the layer's text handling: it needs no other module.
#ifndef KX_PLATFORM_QUB_CHARSET_H
#define KX_PLATFORM_QUB_CHARSET_H

long QUBGfx_Unicode_of_CP850(unsigned char byte);
int  QUBGfx_CP850_of_Unicode(long code);        // the byte, or -1 when CP850 lacks it
// The character as CP850 holds it, or as its nearest CP850 text where CP850
// lacks it (ł as l, œ as oe, – as -): the bytes into out (never more than
// the character's UTF-8 takes), answering their count; 0 for a combining
// mark, which the letter before it stands for; -1 when nothing is near.
int  QUBGfx_CP850_Nearest(long code, char out[4]);
// UTF-8: the next character of *text (advanced past it), -1 when malformed;
// the bytes of a character of the basic plane into out, answering their count.
long QUBGfx_Decode_UTF8(const char** text);
int  QUBGfx_Encode_UTF8(long code, char out[4]);
// The letter a base letter and a combining mark (U+0300 .. U+036F) compose
// to in Latin-1 or Latin Extended-A ("e" and U+0301: é), -1 when none.
long QUBGfx_Compose(long base, long mark);
// As QUBGfx_Decode_UTF8, with the combining marks that follow the character
// and compose with it (QUBGfx_Compose) taken into it: "e" U+0301 reads as é,
// a text in decomposed form as the letters it shows. A mark that composes
// with nothing stays for the next call.
long QUBGfx_Decode_Composed(const char** text);

#endif
