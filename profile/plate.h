// plate.h - a plate of the connection checks: a sheet of thickness t, width b
// and length l (mm) with its material; its check, file block, print
// paragraph and input block, and its resistances in shear, torsion and
// tension (EN 1993-1-1 6.2.6, 6.2.7 and 6.2.3 with the net section of
// EN 1993-1-8). No flow of the main program reaches these operations.
#ifndef KX_PROFILE_PLATE_H
#define KX_PROFILE_PLATE_H

#include "profile/material.h"

#include <cstdio>

enum { PLATE_VERSION = 0 };
// Selection bits of the check, the paragraph and the input block.
enum {
    PLATE_MATERIAL = 0x01,
    PLATE_LENGTH = 0x10,
    PLATE_WIDTH = 0x20,
    PLATE_THICKNESS = 0x40,
};

struct Plate_Record {
    Material_Record material;
    double          t;   // mm
    double          b;   // mm
    double          l;   // mm
};

int  Plate_Init(Plate_Record* plate);
void Plate_Copy(const Plate_Record* source, Plate_Record* destination);
int  Plate_Equal(const Plate_Record* a, const Plate_Record* b);
int  Plate_Check(Plate_Record* plate, FILE* print, int show, int selection, const char* label);
int  Plate_Limit_Thickness(Plate_Record* plate, const char* label, int show);
int  Plate_Write(FILE* file, const Plate_Record* plate);   // 0 written, 1 not
int  Plate_Read(FILE* file, Plate_Record* plate);          // 0 read, 1 not
// 1 when a dimension of a plate (t, b or l, mm) is one Plate_Read takes (a
// finite number from 0 to 100 m), else 0 with the reason naming it by name.
int  Plate_Dimension_Within(double value, const char* name, char* reason, size_t size);
void Plate_Print(const Plate_Record* plate, FILE* print, int selection, int with_parameters,
                 const char* index);

// The resistances in N (torsion in N mm). The length letter names h in the
// formulas ("h" unless it is one character). Detail: 0 or less the result
// only, 1 the formulas, 2 and more the formulas with the areas they use.
double Plate_Shear_Resistance(double f_y, double f_u, double t, double h, double h_net,
                              double gamma_M0, double gamma_M2, FILE* print, int detail,
                              const char* letter);
double Plate_Torsion_Resistance(double f_y, double t, double h, double gamma_M0, FILE* print,
                                int detail, const char* letter);
double Plate_Tension_Resistance(double f_y, double f_u, double t, double b, double b_net,
                                double gamma_M0, double gamma_M2, FILE* print, int detail);

// Torsion modulus W_t = T / tau_max (mm³) of a solid rectangle a x t.
double Rectangle_Torsion_Modulus(double a, double t);

// The input block. Its items are laid out here and drawn by the interactive
// program, which installs the drawer and the material block (the default
// drawer draws nothing, the default material block leaves y alone).
enum { PLATE_ITEM_TEXT = 0, PLATE_ITEM_SMALL_TEXT = 1, PLATE_ITEM_FIELD = 2 };
enum { PLATE_INPUT_ITEMS = 16 };

struct Plate_Input_Item {
    int         kind;
    int         x, y;
    const char* text;          // texts; the format of a field
    int         colour;        // colour index
    double*     value;         // fields: the number edited in place
    const char* name;          // fields: the dimension's symbol, as the reader names it
};

struct Plate_Input_Layout {
    int              area;
    int              enabled;
    int              count;
    Plate_Input_Item item[PLATE_INPUT_ITEMS];
};

typedef void (*Plate_Input_Drawer)(const Plate_Input_Layout* layout);
typedef int (*Plate_Material_Block)(Material_Record* material, int area, int x, int* y, int c,
                                    int d, int enabled, int label_colour, int detail);
void Plate_Install_Input_Drawer(Plate_Input_Drawer drawer, Plate_Material_Block material_block);

int Set_Plate_Label_Style(int style);   // 0 long, 1 short, 2 no labels; returns the width
int Plate_Input_Page(Plate_Record* plate, int area, int x, int* y, int c, int d, int enabled,
                     int label_colour, int selection, const char* index);

#endif
