// profweld.h - a profile welded all round onto a plate (a column on its end
// or base plate): the connection record with the profile, the plate, the
// seams along the faces of the profile and the design forces at the
// profile's centroid; its reset, the built-in example, the default layout of
// the seams for each profile type, the text block that stores a connection in
// a data file. The verification of the welds after EN 1993-1-8 stands above
// it, in profverify.h.
// Units: lengths mm, forces N, moments N mm, stresses N/mm^2, angles degrees.
#ifndef KX_CONNECTIONS_PROFWELD_H
#define KX_CONNECTIONS_PROFWELD_H

#include "profile/material.h"
#include "profile/plate.h"
#include "profile/profil.h"

#include <cstdio>

// Seam slots of a connection; the default layout uses slots 0 to 11, the
// split outer flange seams of distribution mode 2 slots 12 and 13.
enum { PROFWELD_SLOTS = 20, PROFWELD_DECISIVE = 12 };

// Distribution of the internal forces to the seams.
enum {
    PROFWELD_SPLIT_CONVENTIONAL = 0,   // shear forces by the conventional split
    PROFWELD_SPLIT_OWN = 1,            // by the seams' own stiffness only
    PROFWELD_SPLIT_PARALLEL_AXIS = 2   // moments with parallel-axis terms, shear by shear area,
                                       // outer flange seams split
};

// Order of the decisive values: sigma_perp, tau_perp, tau_par, sigma_1,w,Ed,
// f_1w,d, sigma_2,w,Ed, f_2w,d, sigma_w,x, tau_w,y, tau_w,z, F_w,Ed, F_w,Rd.
// Order of the line stresses: largest sigma_w,x, smallest sigma_w,x, largest
// tau_w,y, largest tau_w,z.
struct Profile_Weld_Connection {
    double         gamma_M2;           // partial factor of the welds
    Plate_Record   plate;              // the plate the profile stands on; t_p = plate.t
    double         opening_angle;      // of the welds, default 90
    int            weld_kind;          // WELD_FILLET .. WELD_PLUG
    int            full_penetration;   // butt welds welded through
    int            deduct_end_craters; // 1: a fillet seam counts with l - 2 a
    int            through_welded;     // working flag of the verification
    Profile_Record profile;            // the welded profile
    double         a[PROFWELD_SLOTS];  // throat per slot
    double         l[PROFWELD_SLOTS];  // length per slot; <= 0.1: the face's full length
    int            number[PROFWELD_SLOTS]; // seam number per slot
    int            one_throat;         // 1: weld all round with the throat of slot 0
    int            distribution_mode;  // PROFWELD_SPLIT_*
    int            skip_length_check;  // read and kept; lifts nothing (EN 1993-1-8 4.5.1(2) holds)
    int            skip_construction_check;
    int            no_half_symmetry;
    double         contact_share;      // share of compression carried by contact, 0 .. 0.75
    int            task;               // < 0 line stresses only, 0 stresses, >= 1 verification
    int            directional_method; // 1 directional method, 0 simplified method
    double         N;                  // design forces at the profile's centroid
    double         M_y;
    double         M_z;
    double         V_y;
    double         V_z;
    double         M_x;
    double         utilisation;        // largest utilisation; -1 not verified
    int            unchecked;          // 1: a weld check could not be made (design resistance 0,
                                       // a plate outside EN 1993-1-8 4.1, a point not verified)
    char           unverified[320];    // why the verification failed or was not made ("" else)
    int            catalogue_check;    // the reader's comparison of a catalogue profile, CATALOGUE_*
    double         read_r, read_r2;    // the radii of the file where the catalogue's were taken
    double         seam_utilisation[PROFWELD_SLOTS];
    double         decisive[PROFWELD_DECISIVE];
    double         line_stress[4][PROFWELD_SLOTS];
};

// The profile record owns its arrays: a connection starts zeroed ({}) and is
// cleared once more when its owner drops it.
int Clear_Profile_Weld_Connection(Profile_Weld_Connection* connection);
// The example: an HE400A welded all round onto a 24 mm plate. Returns the
// result of the plate check (0 valid).
int Init_Example_Profile_Weld(Profile_Weld_Connection* connection);
// Default lengths and numbers of the seams of the profile's type (both
// arrays of PROFWELD_SLOTS entries are cleared first); returns the number of
// slots the type uses, -1 for a type without a layout, 0 for null lengths.
int Profile_Weld_Default_Seams(const Profile_Record* profile, double* lengths, int* numbers);
// 1 for the round bar and the tube, whose seam is one closed ring (slot 0).
int Profile_Weld_Ring(int type);
// Cuts each length of a used slot (12 entries) to the slot's default length.
void Profile_Weld_Limit_Seam_Lengths(const Profile_Record* profile, double* lengths);

// The versioned text block of a connection in a data file, beginning with
// the line "PROFILSCHWEISSUNG <version>": 0 written or read, 1 not (null
// argument, write error, short or malformed block, version newer than the
// program's, a profile that fails its geometry check; a refused block leaves
// the connection as it was). A read completes the profile's derived values
// and clears the results.
enum { PROFWELD_VERSION = 1 };
int Write_Profile_Weld_Connection(FILE* file, const Profile_Weld_Connection* connection);
int Read_Profile_Weld_Connection(FILE* file, Profile_Weld_Connection* connection);

#endif
