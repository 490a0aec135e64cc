// qub_stdio.h - the C-runtime stream functions handed over by the program,
// and the switch of the mouse wheel (qub_stdio.cpp).
#ifndef KX_PLATFORM_QUB_STDIO_H
#define KX_PLATFORM_QUB_STDIO_H

#include <cstdio>

struct QUB_Stdio_Functions {
    int count;   // number of entries that follow: 18
    FILE*  (*fopen)(const char*, const char*);
    int    (*fclose)(FILE*);
    size_t (*fread)(void*, size_t, size_t, FILE*);
    size_t (*fwrite)(const void*, size_t, size_t, FILE*);
    int    (*ferror)(FILE*);
    int    (*fscanf)(FILE*, const char*, ...);
    int    (*fprintf)(FILE*, const char*, ...);
    int    (*fseek)(FILE*, long, int);
    long   (*ftell)(FILE*);
    int    (*fsetpos)(FILE*, const fpos_t*);
    int    (*fgetpos)(FILE*, fpos_t*);
    char*  (*fgets)(char*, int, FILE*);
    int    (*fgetc)(FILE*);
    int    (*fputs)(const char*, FILE*);
    int    (*fputc)(int, FILE*);
    int    (*ungetc)(int, FILE*);
    int    (*sscanf)(const char*, const char*, ...);
    int    (*sprintf)(char*, const char*, ...);
};

void QUBSetStdioFctPtr(const QUB_Stdio_Functions* table);
extern const QUB_Stdio_Functions* QUB_STDIO_FCT;

// Mouse-wheel events on (1) or off (0); off until set. The graphical half asks
// Get_MouseWheel_Activity before it delivers wheel events.
void Set_MouseWheel_Activity(int on);
int  Get_MouseWheel_Activity(void);

#endif
