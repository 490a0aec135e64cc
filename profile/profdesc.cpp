// profdesc.cpp - profile descriptions: defaults, copy and release, the file
// block, the setters of the three forms, the conversions between kinds through
// the common dimensions, the request for a section and the edit of an imported
// section.
// Dimensions d0 .. d9 mean different things per kind; the common form
// c0 .. c9 (height, width, web, flange, top and bottom width, two further
// lengths, top and bottom flange thickness) carries them from one kind to
// another. The request packs them into the section data as the line-model
// builder's section type expects them.
#include "profile/profdesc.h"

#include "lib/textfile.h"
#include "profile/profnames.h"
#include "profile/proftable.h"
#include "profile/qimport.h"
#include "profile/qimport_record.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

// Turns the object pointer into the number stored in the file block and printed in the section
// name. 0 stands for no object, which is why ProfDesc_Section_Request refuses anything below 1.
static int _Position(const QImport_Object* object)
{
    return object ? QImport_Object_Index(object) : 0;
}

static const int DEFAULT_GRADE = 5;
static const int DEFAULT_CODE = 110;
static const int DEFAULT_SERIES = 5;
static const int DEFAULT_INDEX = 32;
// ProfDesc_Set_Rolled without a name leaves this row beside DEFAULT_NAME, and
// ProfDesc_Section_Request passes the row on without a lookup, so the two constants have to be
// changed together.
static const int DEFAULT_ROW = 311;
static const int DEFAULT_CARRIED_12 = 7319;
static const double DEFAULT_SETTINGS[2] = {180.0, 1.0};
static const char DEFAULT_NAME[] = "IPE300";
// Longest name kept, leaving one byte for the terminating null; it serves as the precision of the
// %.*s copies.
static const int NAME_LENGTH = PROFDESC_NAME_SIZE - 1;
static const int INT_WORDS = 10;   // the ints after type, grade and code in the file
// ProfDesc_Cut_Taper treats a cut this close to an end of the taper as lying on that end.
static const double TAPER_EPS = 1e-6;

// ---- life cycle ------------------------------------------------------------------

static void _Defaults(Profile_Description* d)
{
    // Clearing the whole structure also drops the object pointer without giving its reference
    // back, so a description that may hold an object has to go through ProfDesc_Release first, as
    // _Reset does.
    memset(d, 0, sizeof *d);
    d->grade = DEFAULT_GRADE;
    d->code = DEFAULT_CODE;
    d->series = DEFAULT_SERIES;
    d->index = DEFAULT_INDEX;
    d->row = DEFAULT_ROW;
    d->carried_12 = DEFAULT_CARRIED_12;
    d->settings[0] = DEFAULT_SETTINGS[0];
    d->settings[1] = DEFAULT_SETTINGS[1];
    strcpy(d->name, DEFAULT_NAME);
}

// Meant for storage that holds nothing yet: the old content is overwritten unread, so an object
// reference in it would be lost. Returns 0 only for null.
int ProfDesc_Init(Profile_Description* desc)
{
    if (!desc) return 0;
    _Defaults(desc);
    return 1;
}

// Makes dst a second holder of the same imported object. dst has to be initialised beforehand,
// because its old object pointer is read and its reference given back.
int ProfDesc_Copy(Profile_Description* dst, const Profile_Description* src)
{
    if (!dst || !src) return 0;
    if (dst == src) return 1;
    // The old pointer is saved because the assignment overwrites it. The new reference is taken
    // before the old one is dropped, so when both descriptions hold the same object its count does
    // not dip in between.
    QImport_Object* old = dst->object;
    *dst = *src;
    if (dst->object) QImport_Add_Reference(dst->object, 1);
    if (old) QImport_Add_Reference(old, -1);
    return 1;
}

// Gives back the one reference the description holds. Setting the pointer to null makes a second
// call harmless; the other fields stay as they are.
void ProfDesc_Release(Profile_Description* desc)
{
    if (!desc || !desc->object) return;
    QImport_Add_Reference(desc->object, -1);
    desc->object = nullptr;
}

// Every setter starts from the defaults with the grade and code given.
static void _Reset(Profile_Description* d, int grade, int code)
{
    ProfDesc_Release(d);
    _Defaults(d);
    d->grade = grade;
    d->code = code;
}

// ---- file block ---------------------------------------------------------------------

int ProfDesc_Write(FILE* file, const Profile_Description* d)
{
    if (!file || !d) return 0;
    fprintf(file, "%d %d %d\n", d->type, d->grade, d->code);
    // The order of these ten words is the file format: ProfDesc_Read assigns them by position,
    // w[0] to w[9], so a change here needs the same change there.
    const int words[INT_WORDS] = {d->parametric, d->series,   d->index,     d->tapered,
                                  d->thickness,  d->row,      d->carried_9, d->turned,
                                  d->carried_11, d->carried_12};
    for (int w : words) fprintf(file, " %d", w);
    fprintf(file, "\n");
    const double* groups[3] = {d->settings, d->start, d->end};
    for (const double* g : groups) {
        // %lf writes six decimals, so 1.07 becomes 1.070000 and anything finer than a millionth is
        // lost on the way through the file.
        for (int i = 0; i < PROFDESC_VALUES; ++i) fprintf(file, " %lf", g[i]);
        fprintf(file, "\n");
    }
    if (Write_Quoted_String(file, d->name) != 0) return 0;
    fprintf(file, "\n%d\n", _Position(d->object));
    // The stream's error flag stays set once raised, so this one test also covers the fprintf
    // calls above. An error that appears only when the buffer is flushed or closed is not seen
    // here.
    return ferror(file) ? 0 : 1;
}

// Fills the description field by field in the order ProfDesc_Write uses. A failure returns 0 at
// once and leaves the fields read so far in place, with no object held, so the content is usable
// only after a 1. The description must have been initialised, since its old object is released
// first.
int ProfDesc_Read(FILE* file, Profile_Description* d)
{
    if (!file || !d) return 0;
    ProfDesc_Release(d);
    // The legs are not part of the file block; without this, those of the previous content would
    // survive the read.
    d->legs[0] = d->legs[1] = 0;
    int head[3];
    if (Read_Ints(file, head, 3) != 3) return 0;
    d->type = head[0];
    d->grade = head[1];
    d->code = head[2];
    int w[INT_WORDS];
    if (Read_Ints(file, w, INT_WORDS) != INT_WORDS) return 0;
    d->parametric = w[0];
    d->series = w[1];
    d->index = w[2];
    d->tapered = w[3];
    d->thickness = w[4];
    d->row = w[5];
    d->carried_9 = w[6];
    d->turned = w[7];
    d->carried_11 = w[8];
    d->carried_12 = w[9];
    if (Read_Doubles(file, d->settings, PROFDESC_VALUES) != PROFDESC_VALUES) return 0;
    if (Read_Doubles(file, d->start, PROFDESC_VALUES) != PROFDESC_VALUES) return 0;
    if (Read_Doubles(file, d->end, PROFDESC_VALUES) != PROFDESC_VALUES) return 0;
    char name[256];
    if (Read_Quoted_String(file, name) < 1) return 0;
    // A longer name is cut to NAME_LENGTH characters rather than rejected.
    snprintf(d->name, sizeof d->name, "%.*s", NAME_LENGTH, name);
    int number = 0;
    if (Read_Ints(file, &number, 1) != 1) return 0;
    QImport_Object* object = number > 0 ? QImport_Object_at(number) : nullptr;
    // An imported section whose number finds no object is an error, while number 0 is accepted as
    // a section without one. For the other types a number that finds nothing is ignored.
    if (d->type == PROFDESC_IMPORTED && number != 0 && !object) return 0;
    if (object) d->object = QImport_Add_Reference(object, 1);
    return 1;
}

// ---- dimensions -----------------------------------------------------------------------

// The common form of one group of a catalogue name (V the catalogue values).
static void _Catalogue_Common(const Profile_Description* d, const float* V, double* c)
{
    // With V starting 30, 15, 0.71, 1.07 this gives height 30, width 15, web 0.71, flange 1.07,
    // both flange widths 15, the two further lengths 1.42 and both flange thicknesses 1.07.
    const double c_default[PROFDESC_VALUES] = {V[0], V[1], V[2], V[3], V[1],
                                               V[1], 2 * V[2], 2 * V[2], V[3], V[3]};
    memcpy(c, c_default, sizeof c_default);
    const char first = (char)toupper((unsigned char)d->name[0]);
    if (first == 'Z') c[1] = c[4] = c[5] = (V[1] + V[2]) / 2;
    // A flat has its thickness in V[1], so that becomes the web, and V[2] becomes the width.
    // Turning exchanges height and web: V[0] = 10 and V[1] = 1 give height 10 and web 1, turned
    // height 1 and web 10.
    if (first == 'F') {
        c[1] = c[4] = c[5] = V[2];
        c[2] = V[1];
        c[6] = c[7] = 2 * V[1];
        if (d->turned) {
            c[0] = V[1];
            c[2] = V[0];
            c[6] = c[7] = 2 * V[0];
        }
    }
}

// Placeholder dimensions for a description that yields none of its own, so that a conversion
// starts from positive sizes instead of zeros.
static void _None_Common(double* c)
{
    const double none[PROFDESC_VALUES] = {20, 10, 1, 1, 10, 10, 2, 2, 1, 1};
    memcpy(c, none, sizeof none);
}

// Description to common form for one group d of a parametric kind.
static void _Kind_Common(int kind, const double* d, double* c)
{
    // Each case is the counterpart of the same case in _Common_Kind: a dimension of the kind has
    // to land in the position from which _Common_Kind takes it back, or a round trip would change
    // the section. Positions the kind has no dimension for are filled with proportions of those it
    // has.
    switch (kind) {
    case 7: {
        const double v[PROFDESC_VALUES] = {d[3], d[2], d[1], d[0], d[2], 2 * d[4], d[4], d[4], d[0], d[0]};
        memcpy(c, v, sizeof v);
        break;
    }
    case 8: {
        const double v[PROFDESC_VALUES] = {d[0], d[1], d[3], d[4], d[1], d[2], d[6], d[7], d[4], d[5]};
        memcpy(c, v, sizeof v);
        break;
    }
    case 9: {
        const double v[PROFDESC_VALUES] = {d[0], d[1], d[2], d[3], d[1], 2 * d[6], d[5], d[6], d[3], d[4]};
        memcpy(c, v, sizeof v);
        break;
    }
    case PROFDESC_FLAT: {
        const double v[PROFDESC_VALUES] = {d[0], d[0], d[1], d[1], d[0], 0.4 * d[0], 0.2 * d[0],
                                           0.2 * d[0], d[1], d[1]};
        memcpy(c, v, sizeof v);
        break;
    }
    case PROFDESC_ROUND_BAR: {
        // A bar has only d[0], which travels as the web c[2]; the rest is scaled from it. A value
        // of 3 gives height and width 30 and web 3, and converting back reads the 3 from c[2].
        const double v[PROFDESC_VALUES] = {10 * d[0], 10 * d[0], d[0], d[0], 10 * d[0], 4 * d[0],
                                           2 * d[0],  2 * d[0],  d[0], d[0]};
        memcpy(c, v, sizeof v);
        break;
    }
    case PROFDESC_I_UNEQUAL: {
        const double v[PROFDESC_VALUES] = {d[0], d[1], d[6], d[5], d[1], d[2], 0.2 * d[1],
                                           0.2 * d[1], d[5], d[4]};
        memcpy(c, v, sizeof v);
        break;
    }
    default: {
        const double v[PROFDESC_VALUES] = {d[0], d[1], d[6], d[5], d[1], 0.4 * d[1], 0.2 * d[1],
                                           0.2 * d[1], d[5], d[5]};
        memcpy(c, v, sizeof v);
        break;
    }
    }
}

// Reads a description into the common form by one of three ways: a catalogue name through its
// table values, a parametric kind through its own groups, and anything else, including null, an
// imported section or a name not found, through the placeholder of _None_Common. Either output may
// be null.
void ProfDesc_Get_Dimensions(const Profile_Description* d, Profile_Dimensions* start,
                             Profile_Dimensions* end)
{
    Profile_Dimensions s = {}, e = {};
    const bool catalogue = d && !d->parametric && d->type != PROFDESC_IMPORTED;
    float V[PROFIL_VALUE_COUNT] = {};
    char family[PROFIL_FAMILY_SIZE];
    if (catalogue && Get_Profile_Values(d->name, V, family) > 0) {
        _Catalogue_Common(d, V, s.c);
        e = s;
    } else if (d && d->parametric && d->type >= 0 && d->type <= PROFDESC_KIND_MAX) {
        _Kind_Common(d->type, d->start, s.c);
        // The end group counts only when the taper flag is set; otherwise the end repeats the
        // start, whatever d->end holds.
        _Kind_Common(d->type, d->tapered ? d->end : d->start, e.c);
    } else {
        _None_Common(s.c);
        e = s;
    }
    if (start) *start = s;
    if (end) *end = e;
}

// Common form to one group d of the description's kind; other positions keep
// their values.
static void _Common_Kind(const Profile_Description* desc, const double* c, double* d)
{
    // A description that is not parametric uses the layout of the plain rolled shapes whatever its
    // type: height in 0, width in 1, flange in 5, web in 6. Flange and web thus swap their order
    // against the common form.
    if (!desc->parametric) {
        d[0] = c[0], d[1] = c[1], d[5] = c[3], d[6] = c[2];
        return;
    }
    switch (desc->type) {
    case 7: d[0] = c[3], d[1] = c[2], d[2] = c[1], d[3] = c[0], d[4] = c[6]; break;
    case 8:
        d[0] = c[0], d[1] = c[4], d[2] = c[5], d[3] = c[2];
        d[4] = c[8], d[5] = c[9], d[6] = c[6], d[7] = c[7];
        break;
    case 9:
        d[0] = c[0], d[1] = c[4], d[2] = c[2], d[3] = c[8], d[4] = c[9], d[5] = c[6], d[6] = c[7];
        break;
    case PROFDESC_FLAT: d[0] = c[0], d[1] = c[2]; break;
    case PROFDESC_ROUND_BAR: d[0] = c[2]; break;
    case PROFDESC_I_UNEQUAL:
        d[0] = c[0], d[1] = c[4], d[2] = c[5], d[4] = c[9], d[5] = c[8], d[6] = c[2];
        break;
    case PROFDESC_IMPORTED: break;
    default:
        if (desc->type >= 0 && desc->type <= 6) d[0] = c[0], d[1] = c[1], d[5] = c[3], d[6] = c[2];
        break;
    }
}

// The reverse of ProfDesc_Get_Dimensions. The type, parametric and tapered fields must already
// have their new values, because they decide where each number goes. A null start changes nothing;
// a tapered description without an end gets the start at both ends.
void ProfDesc_Set_Dimensions(Profile_Description* d, const Profile_Dimensions* start,
                             const Profile_Dimensions* end)
{
    if (!d || !start) return;
    _Common_Kind(d, start->c, d->start);
    // For this kind only the start group is written; the end group keeps what it held.
    if (d->type == PROFDESC_CIRC_HOLLOW) return;
    if (d->tapered && end) _Common_Kind(d, end->c, d->end);
    else memcpy(d->end, d->start, sizeof d->end);
}

// ---- setters ------------------------------------------------------------------------------

// Height, width and the two thicknesses of a rolled shape from its own
// dimensions into the start values; the end values equal them.
static void _Start_from_Rolled_Dimensions(Profile_Description* d)
{
    Profile_Dimensions c = {};
    ProfDesc_Get_Dimensions(d, &c, nullptr);
    d->start[0] = c.c[0];
    d->start[1] = c.c[1];
    d->start[5] = c.c[3];
    d->start[6] = c.c[2];
    memcpy(d->end, d->start, sizeof d->end);
}

// Brings the row and the start and end values in line with the name, and has to run after a name
// is set. An unknown name still returns 1: the row takes what the lookup returned and the
// dimensions are those of the placeholder. Parametric and imported descriptions are left
// untouched.
int ProfDesc_Fill_Rolled(Profile_Description* d)
{
    if (!d) return 0;
    if (d->parametric || d->type == PROFDESC_IMPORTED) return 1;
    float V[PROFIL_VALUE_COUNT] = {};
    char family[PROFIL_FAMILY_SIZE];
    d->row = Get_Profile_Values(d->name, V, family);
    _Start_from_Rolled_Dimensions(d);
    return 1;
}

// _Reset puts the default name into d before the argument is read, so name must not point at
// d->name itself. A null name leaves the defaults, with all start and end values 0.
void ProfDesc_Set_Rolled(Profile_Description* d, int grade, int code, const char* name)
{
    if (!d) return;
    _Reset(d, grade, code);
    if (!name) return;
    snprintf(d->name, sizeof d->name, "%.*s", NAME_LENGTH, name);
    ProfDesc_Fill_Rolled(d);
}

// The name stays the default one, as a parametric section is described by its values. If either
// group of dimensions is null, neither is used and the start and end values remain 0.
void ProfDesc_Set_Parametric(Profile_Description* d, int grade, int code, int kind, int tapered,
                             const Profile_Dimensions* start, const Profile_Dimensions* end)
{
    if (!d) return;
    _Reset(d, grade, code);
    // Kind, parametric and taper flags come before ProfDesc_Set_Dimensions, which chooses the
    // layout and the treatment of the end group by them.
    d->type = kind;
    d->parametric = 1;
    d->tapered = tapered;
    if (!start || !end) return;
    ProfDesc_Set_Dimensions(d, start, end);
    ProfDesc_Fill_Rolled(d);
}

// Takes its own reference on the object, so the caller keeps whatever reference it had. A null
// object is accepted, but ProfDesc_Section_Request then returns 0 for the description.
void ProfDesc_Set_Imported(Profile_Description* d, int grade, int code, QImport_Object* object)
{
    if (!d) return;
    _Reset(d, grade, code);
    d->type = PROFDESC_IMPORTED;
    if (object) d->object = QImport_Add_Reference(object, 1);
    ProfDesc_Fill_Rolled(d);
}

// ---- conversions ---------------------------------------------------------------------------

// The series of a catalogue profile of the new kind.
static int _Series_for_Kind(int kind, int series)
{
    // A series that already belongs to the new kind is kept; any other is replaced by one fixed
    // choice. For kind 2, series 11 stays 11 but series 5 becomes 2.
    switch (kind) {
    case 0: return series == 3 || series == 4 || series == 5 || series == 7 || series == 9 || series == 12
                       ? series
                       : 5;
    case 1: return 8;
    case 2: return series == 2 || series == 11 ? series : 2;
    case 3: return series == 1 ? 1 : 10;
    case 4: return 6;
    case 5: return 13;
    default: return series;
    }
}

static void _Make_Parametric(Profile_Description* d, int kind, const Profile_Dimensions* c)
{
    // The flags are set first because ProfDesc_Set_Dimensions reads them. With the taper cleared,
    // the end group becomes a copy of the start.
    d->parametric = 1;
    d->type = kind;
    d->tapered = 0;
    ProfDesc_Set_Dimensions(d, c, c);
}

// Converts in place by way of the common form. A parametric description stays parametric and keeps
// its taper except as a circular hollow section. A catalogue description stays in the catalogue
// for kinds 0 to 5 and the circular hollow section, and becomes parametric for the kinds from 7
// on, apart from a database flat. An unknown kind on a catalogue description still returns 1.
int ProfDesc_Change_Type(int new_kind, Profile_Description* d)
{
    if (!d) return 0;
    // The legs belong to the kind they were given for.
    if (new_kind != d->type) d->legs[0] = d->legs[1] = 0;
    Profile_Dimensions start = {}, end = {};
    // Has to happen before any field changes: the same numbers d0 to d9 would be read with another
    // meaning once the type is the new one.
    ProfDesc_Get_Dimensions(d, &start, &end);
    if (new_kind == PROFDESC_IMPORTED) {
        d->type = PROFDESC_IMPORTED;
        ProfDesc_Set_Dimensions(d, &start, &end);
        return 1;
    }
    if (d->parametric) {
        d->type = new_kind;
        if (new_kind == PROFDESC_CIRC_HOLLOW) d->tapered = 0;
        ProfDesc_Set_Dimensions(d, &start, d->tapered ? &end : &start);
        return 1;
    }
    const bool database = d->index == PROFDESC_DATABASE;
    if (new_kind >= 0 && new_kind <= 5) {
        const int series = _Series_for_Kind(new_kind, d->series);
        if (!database) {
            // The place in the list is carried over to the new series and cut to its length: index
            // 32 in a series of 20 names becomes 19. The second test brings the -1 of an empty
            // series, or a negative index, to 0.
            const int count = Profile_Series_Count(series);
            if (d->index >= count) d->index = count - 1;
            if (d->index < 0) d->index = 0;
            snprintf(d->name, sizeof d->name, "%s", Profile_Series_Name(series, d->index));
        }
        d->series = series;
        d->tapered = 0;
        d->type = new_kind;
        _Start_from_Rolled_Dimensions(d);
    } else if (new_kind == PROFDESC_CIRC_HOLLOW) {
        if (database) {
            d->series = PROFDESC_DATABASE_TUBE;
        } else {
            // Diameter and wall are limited only for forming the name; the index and thickness
            // fields keep their values.
            int diameter = d->index < 0 ? 0 : d->index >= ROUND_TUBE_DIAMETERS ? ROUND_TUBE_DIAMETERS - 1 : d->index;
            int wall = d->thickness < 0                        ? 0
                       : d->thickness >= ROUND_TUBE_THICKNESSES ? ROUND_TUBE_THICKNESSES - 1
                                                                : d->thickness;
            char name[ROUND_TUBE_NAME_SIZE];
            Round_Tube_Name(diameter, wall, name);
            snprintf(d->name, sizeof d->name, "%s", name);
        }
        d->type = PROFDESC_CIRC_HOLLOW;
    } else if (new_kind == PROFDESC_FLAT) {
        if (database) d->series = PROFDESC_DATABASE_FLAT;
        else _Make_Parametric(d, PROFDESC_FLAT, &start);
    } else if (new_kind >= 7 && new_kind <= PROFDESC_KIND_MAX) {
        _Make_Parametric(d, new_kind, &start);
    }
    return 1;
}

// (1 - x) a + x b in every position of both groups.
static void _Interpolate(double* start, double* end, double x)
{
    // The right side is worked out from both old values before either is overwritten: 30 and 50 at
    // x = 0.25 give 35 in both groups. Equal groups make a further interpolation at another x
    // harmless, although the taper flag stays set.
    for (int i = 0; i < PROFDESC_VALUES; ++i) start[i] = end[i] = (1 - x) * start[i] + x * end[i];
}

// Shortens the taper to the piece between the fractions a and b of its length. Start 20 and end 40
// cut at 0.25 and 0.75 become 25 and 35. Returns 0, with nothing changed, for a description
// without taper.
int ProfDesc_Cut_Taper(Profile_Description* d, double a, double b)
{
    if (!d || !d->tapered) return 0;
    const bool a_moves = fabs(a) > TAPER_EPS, b_moves = fabs(b - 1) > TAPER_EPS;
    if (!a_moves && !b_moves) return 1;
    for (int i = 0; i < PROFDESC_VALUES; ++i) {
        // Both old values are held back because the new end is measured on the original taper, not
        // from the start just moved.
        const double S = d->start[i], E = d->end[i];
        if (a_moves) d->start[i] = (1 - a) * S + a * E;
        if (b_moves) d->end[i] = (1 - b) * S + b * E;
    }
    return 1;
}

// Freezes the section at x into dst, which then holds its own object reference and has to be
// released. If dst and src are the same description, the copy does nothing and src itself is
// changed.
int ProfDesc_At_Position(Profile_Description* dst, const Profile_Description* src, double x)
{
    if (!ProfDesc_Copy(dst, src)) return 0;
    if (dst->tapered) _Interpolate(dst->start, dst->end, x);
    return 1;
}

int ProfDesc_Flat_Size(const Profile_Description* d, double x, double* width, double* thickness)
{
    double w = 0, t = 0;
    int flat = 0;
    if (d && !d->parametric && d->type != PROFDESC_IMPORTED &&
        Profile_Type_of_Name(d->name) == PROFDESC_FLAT) {
        float V[PROFIL_VALUE_COUNT] = {};
        char family[PROFIL_FAMILY_SIZE];
        // The values count only if the name still leads to the row stored in the description; when
        // the two have drifted apart the result is 0 and both sizes are 0.
        if (Get_Profile_Values(d->name, V, family) == d->row) {
            w = d->turned ? V[1] : V[0];
            t = d->turned ? V[0] : V[1];
            flat = 1;
        }
    } else if (d && d->parametric && d->type == PROFDESC_FLAT) {
        w = d->tapered ? (1 - x) * d->start[0] + x * d->end[0] : d->start[0];
        t = d->tapered ? (1 - x) * d->start[1] + x * d->end[1] : d->start[1];
        flat = 1;
    }
    if (width) *width = w;
    if (thickness) *thickness = t;
    return flat;
}

int Profile_Type_of_Name(const char* name)
{
    // The family numbers and the kinds run in different orders: family 2 is kind 3 and family 4 is
    // kind 1, while from family 5 on the kind is one less. Entry 0 only fills the unused place, as
    // the range test starts at 1.
    static const int KIND_OF_FAMILY[14] = {-1, 0, 3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const int family = Profile_Family_Code(name);
    return family >= 1 && family <= 13 ? KIND_OF_FAMILY[family] : -1;
}

// ---- the request -----------------------------------------------------------------------------

// Section type of a parametric kind, -1 above 12.
static int _Section_Type(int kind)
{
    // Kinds 1 and 3 trade places against the builder's numbering; the others are simply one
    // higher, so kind 0 is type 1 and kind 4 is type 5.
    switch (kind) {
    case 1: return 4;
    case 2: return 3;
    case 3: return 2;
    default: return kind >= 0 && kind <= PROFDESC_KIND_MAX ? kind + 1 : -1;
    }
}

// The dimension values of the section type from the group d.
static void _Pack(int kind, const double* d, float* v)
{
    switch (kind) {
    // Position 1 is not written here, which is one reason why the caller has to hand in zeroed
    // section data.
    case 6: v[0] = (float)d[0], v[2] = (float)d[5]; break;
    case 7: {
        // Kinds 7, 8 and 9 pass twice the web thickness in position 6: a web of 0.8 is handed over
        // as 1.6.
        const double p[8] = {d[2], d[0], d[4], 0, d[2], d[0], 2 * d[1], d[3]};
        for (int i = 0; i < 8; ++i) v[i] = (float)p[i];
        break;
    }
    case 8: {
        const double p[8] = {d[2], d[5], d[6], d[7], d[1], d[4], 2 * d[3], d[0]};
        for (int i = 0; i < 8; ++i) v[i] = (float)p[i];
        break;
    }
    case 9: {
        const double p[8] = {d[1], d[4], d[5], d[6], d[1], d[3], 2 * d[2], d[0]};
        for (int i = 0; i < 8; ++i) v[i] = (float)p[i];
        break;
    }
    case PROFDESC_FLAT: v[0] = (float)d[0], v[1] = (float)d[1]; break;
    case PROFDESC_ROUND_BAR: v[0] = (float)d[0], v[1] = 0; break;
    case PROFDESC_I_UNEQUAL: {
        // The order is height, top and bottom flange thickness, web, top and bottom width, which
        // differs from the description's own order.
        const double p[6] = {d[0], d[5], d[4], d[6], d[1], d[2]};
        for (int i = 0; i < 6; ++i) v[i] = (float)p[i];
        break;
    }
    default: v[0] = (float)d[0], v[1] = (float)d[1], v[2] = (float)d[6], v[3] = (float)d[5]; break;
    }
}

// Fills the request, the name text and, for a parametric kind, the dimensions of the section at x.
// The data must arrive zeroed, since only the positions a kind uses are written. A return of 0 for
// an object without position or a kind without section type leaves the request partly filled and
// not to be used.
int ProfDesc_Section_Request(const Profile_Description* desc, double x, Section_Request* request,
                             Section_Check_Data* data, char* name)
{
    if (!desc || !request || !data || !name) return 0;
    Profile_Description d = *desc;   // no reference: the copy lives only here
    // After this both groups are equal, so packing the start group alone gives the section at x.
    if (d.tapered) _Interpolate(d.start, d.end, x);
    request->words[REQUEST_WORD_6] = 0;
    request->words[REQUEST_NAME_OPTIONS] = 0;
    request->words[REQUEST_GRADE] = d.grade;
    request->words[REQUEST_SECTION_TYPE] = SECTION_VALUES_ONLY;
    if (d.type == PROFDESC_IMPORTED) {
        const int position = _Position(d.object);
        if (position < 1) return 0;
        // Position 12 gives the text "#Q000012" behind four blanks. The four leading characters
        // are also there for the other names, where "-" in the first marks a turned profile.
        snprintf(name, SECTION_NAME_TEXT_SIZE, "    #Q%06d", position);
        request->words[REQUEST_SECTION_TYPE] = SECTION_IMPORTED;
        return 1;
    }
    char padded[PROFDESC_NAME_SIZE];
    Copy_Trim_Pad_String(d.name, padded, PROFDESC_NAME_SIZE, 4);
    snprintf(name, SECTION_NAME_TEXT_SIZE, "%s%s", d.turned ? "-   " : "    ", padded);
    if (d.parametric) {
        const int type = _Section_Type(d.type);
        if (type < 0) return 0;
        request->words[REQUEST_SECTION_TYPE] = type;
        _Pack(d.type, d.start, data->words + SECTION_DATA_DIMENSIONS);
        data->words[SECTION_DATA_LEGS] = (float)d.legs[0];
        data->words[SECTION_DATA_LEGS + 1] = (float)d.legs[1];
        return 1;
    }
    request->words[REQUEST_NAME_OPTIONS] = d.row;
    request->words[REQUEST_SECTION_TYPE] = SECTION_CATALOGUE;
    return 1;
}

// Runs the builder and turns its result round: a code of 0 or less becomes 1 for success, a
// positive code becomes 0. The record file is opened for imported sections only and closed again
// here, after the builder has finished with it.
int Line_Model_Build_Request(const double* placement, const Section_Request* request,
                             const Section_Check_Data* data, const char* name, int type)
{
    FILE* records = nullptr;
    if (request && request->words[REQUEST_SECTION_TYPE] == SECTION_IMPORTED)
        records = QImport_Open_Record_File("r");
    const int code = Line_Model_Build_Placed(placement, request, name, data, type, records, nullptr);
    if (records) fclose(records);
    return code <= 0 ? 1 : 0;
}

int ProfDesc_Build_Section(const Profile_Description* desc, double x, const double* placement,
                           int type)
{
    // Zeroing matters, as ProfDesc_Section_Request sets only the words it needs and the builder is
    // given the whole structures.
    Section_Request request = {};
    Section_Check_Data data = {};
    char name[SECTION_NAME_TEXT_SIZE] = {};
    if (!ProfDesc_Section_Request(desc, x, &request, &data, name)) return 0;
    return Line_Model_Build_Request(placement, &request, &data, name, type);
}

// ---- imported sections ---------------------------------------------------------------------

int ProfDesc_Edit_Imported(Profile_Description* d)
{
    if (!d || d->type != PROFDESC_IMPORTED) return 0;
    QImport_Object* copy = QImport_Copy_Object(d->object);
    if (!copy) return 1;
    QImport_Object* result = QImport_Edit_with_Sekta(QIMPORT_THIN_WALLED, copy);
    if (result) result = QImport_Merge_Duplicate(result);
    if (result && result != d->object) {
        // The description needs its reference on the result before QImport_Free_Unreferenced runs
        // below, which would otherwise find the new object without a holder.
        QImport_Add_Reference(result, 1);
        if (d->object) QImport_Add_Reference(d->object, -1);
        d->object = result;
    }
    QImport_Free_Unreferenced();
    QImport_Write_Record_File();
    return 1;
}

// The order matters: objects nobody refers to are dropped first, so that neither the store nor the
// record file written afterwards contains them.
int Sekta_Records_Save(void)
{
    QImport_Free_Unreferenced();
    QImport_Save_Store(-1);
    QImport_Write_Record_File();
    return 1;
}

int Sekta_Records_Reload(void)
{
    // The store is loaded before the record file is written, so that the file follows the reloaded
    // objects and not the earlier ones.
    QImport_Load_Store(-1);
    QImport_Write_Record_File();
    return 1;
}
