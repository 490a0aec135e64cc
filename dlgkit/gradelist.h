// gradelist.h - colour-coded grade choice lists of the material library
// (concrete classes of both code generations, lightweight classes, the
// reinforcing steels and the entry "frei" of a free definition) and three
// picture elements of the dialog kit: a picture with a click area, and a
// radio button and a check box drawn as one of four pictures.
#ifndef KX_DLGKIT_GRADELIST_H
#define KX_DLGKIT_GRADELIST_H

// Flags of an entry.
enum {
    GRADE_OLD_CONCRETE = 1,
    GRADE_LIGHTWEIGHT = 2,
    GRADE_FREE_CONCRETE = 4,
    GRADE_REDUCTION_ROW = 8,     // builder flag only: the panel adds the row of alpha_cc
    GRADE_OLD_STEEL = 0x10,
    GRADE_FREE_STEEL = 0x20,
    GRADE_SEPARATOR = 0x1000
};
// Keys of the free entries.
enum { GRADE_KEY_FREE_CONCRETE = 20, GRADE_KEY_FREE_STEEL = 5 };
enum { CONCRETE_GRADE_TEXT = 9, STEEL_GRADE_TEXT = 13 };

// A list owned by the caller, freed with Free_Grade_List.
struct Grade_List {
    int long_list;         // the builder's argument: 0 the short list
    int reduction_row;     // concrete lists: the builder's flag 8
    int count;
    int text_size;         // 9 concrete, 13 steel
    char* texts;           // count x text_size, each zero-terminated
    int* colours;          // popup colour of each entry
    int* flags;
    int* keys;             // -1 for separators
};

Grade_List* Make_Concrete_Grade_List(int long_list, int flags);
Grade_List* Make_Steel_Grade_List(int mode);
// Index of the first entry with the key (and, with a mask, a flag bit of it);
// 0 when none, which callers cannot tell from entry 0: they pass keys that exist.
int  Find_Grade_List_Key(const Grade_List* list, int key, int mask);
// *key = -1, *flags = 0 first; an index below the count moves up past
// separators (never below entry 0) and gives that entry's key and flags.
void Grade_List_Entry_Key(const Grade_List* list, int index, int* key, int* flags);
void Free_Grade_List(Grade_List* list);

// Picture elements (coordinates of the current scroll-view area).
void Add_Kit_Picture(int area, double x, double y, double height, double width, int vertical,
                     int horizontal, const char* picture, const char* disabled_picture,
                     int key_colour, int code, int* target, int enabled);
void Add_Kit_Picture_Radio(int area, double x, double y, int own_value, int* selection,
                           const char* selected, const char* unselected,
                           const char* selected_disabled, const char* unselected_disabled,
                           int* enabled);
void Add_Kit_Picture_Check(int area, double x, double y, int* value, const char* on,
                           const char* off, const char* on_disabled, const char* off_disabled,
                           int* enabled);

#endif
