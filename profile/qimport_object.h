// qimport_object.h - the imported-section object and the records of its text:
// an object holds a section made in KX-SEKTA as its whole section object text,
// unparsed, with kind and name; a line and a node of a line model in the form
// the exchange writer takes and the text readers hand out. The object list and
// the exchange live in qimport.h, the readers of the text in qimport_text.h
// and qimport_geom.h, which need the records only.
#ifndef KX_PROFILE_QIMPORT_OBJECT_H
#define KX_PROFILE_QIMPORT_OBJECT_H

enum { QIMPORT_NAME_LENGTH = 24 };     // characters of a framed object name
enum { QIMPORT_NAME_SIZE = 28 };       // bytes of the name field

// Object kinds: the first number of the OBJECT record.
enum { QIMPORT_EMPTY = 0, QIMPORT_THIN_WALLED = 1, QIMPORT_THICK_WALLED = 2, QIMPORT_CATALOGUE = 3 };

struct QImport_Object {
    int   kind;
    int   text_length;       // bytes of the text with its terminating zero; 0 without text
    int   reference_count;   // holders
    int   print_mark;        // nonzero: printed by QImport_Print_Sections
    char  name[QIMPORT_NAME_SIZE];
    char* text;              // owned, zero-terminated, or null
    QImport_Object* prev;
    QImport_Object* next;
};

// A line of a line model as the exchange writer takes it (cm, degrees).
struct QImport_Line_Record {
    int    number, a, b, kind;
    double t_a, t_b, sagitta;
    double rot_a, rot_b;
    double r_al, r_ar, r_el, r_er;
};
enum { QIMPORT_VALUE_MAX = 10 };

// A node of a line model (cm).
struct QImport_Node_Entry {
    int    number;
    double y, z;
};

#endif
