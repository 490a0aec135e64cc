// qimport_formed.h - the section values of an imported section's VALUES block
// against those its own model gives. A section object text holds both the
// model (NODES and NEWLINES of plates, or NEWPOLYS of polygons with circular
// arcs) and the values the modeller integrated over it; the roads take the
// values (the stress plane and the FE road the centroid and principal axes,
// every road the shear centre of a plate model), the thin-walled road and
// the FE net the model. A value that is not the model's would verify another
// section than the one drawn and meshed.
#ifndef KX_PROFILE_QIMPORT_FORMED_H
#define KX_PROFILE_QIMPORT_FORMED_H

#include "profile/qimport_object.h"

// The values the program forms from an object's model (cm, radians), as
// the VALUES block gives them: area, centroid, the principal second moments
// I_1 about the axis at alpha from y (alpha in [-pi/4, pi/4], the thin-walled
// engine's DWQB_Principal_Axes) and I_2, and of a plate model the shear
// centre (y_M, z_M). length is the larger extent of the model, the size of
// its lengths.
struct QImport_Formed_Values {
    double A, e_y, e_z, I_11, I_22, alpha;
    int    shear_centre;   // 1: y_M and z_M formed (a plate model)
    double y_M, z_M;
    double length;
};

// The values of the object's model: 1 formed; 0 when the object holds no
// model the program reads (another kind, no nodes or plates, no polygon, an
// engine that refuses it), of which its own readers say why. A plate model
// is integrated exactly over the outline the FE net is made of (the plates
// joined at their nodes by the thin-walled engine, fillets and curved plates
// as circular arcs: Build_Net_Contours), its shear centre the engine's; a
// polygon model exactly, its arcs as circular segments (the relative arc
// height of each side, as the FE net takes it). The engine is left reset
// with its outline switch as it was.
int QImport_Form_Values(const QImport_Object* object, QImport_Formed_Values* formed);

// 1 when every value of the VALUES block among keys (null-terminated; null:
// all the model gives, .A__, .EY_, .EZ_, .I11, .I22, .ALF, and .YM_, .ZM_ of
// a plate model) is the model's within the digits the file writes it with
// (Section_Value_Agrees); also 1 when the object holds no model the program
// forms values of. Else 0 with the refusal set (QImport_Check_Refusal): the
// file, the line, the key, the stored and the formed figure. The import
// checks them all; the FE road those it takes.
int QImport_Check_Formed_Values(const QImport_Object* object, const char* file_name,
                                const char* const* keys = nullptr);
// The values the FE road takes of a plate model (it stands in its centroid's
// coordinates: the principal axes) and of a polygon model (centroid and
// principal axes). Null-terminated.
extern const char* const QIMPORT_FEM_PLATE_FORMED_KEYS[];
extern const char* const QIMPORT_FEM_POLYGON_FORMED_KEYS[];

#endif
