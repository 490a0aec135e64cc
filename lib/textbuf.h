// textbuf.h - heap text buffers as the text editor and the exchange comments use them.
#ifndef KX_LIB_TEXTBUF_H
#define KX_LIB_TEXTBUF_H

// A zero-filled buffer of size + 1 bytes holding at most size bytes of text;
// a null text gives the single line feed that the editor never deletes.
char* New_Text_Buffer(const char* text, int size);
int   Text_Storage_Size(const char* text);   // length + 1; 0 for null
char* Free_Text_Buffer(char* buffer);        // frees; returns null

#endif
