// xm_domain.h - strain extremes, strain domains, utilisation and neutral axis.
// What the limit solvers measure on a strain state of a Querschnitt: the
// extreme fibre strains of the one-sided (typ 1, concrete) and two-sided
// (typ 2, steel) groups, the ultimate strain state of a strain domain (domain
// parameter 0 uniform compression ... 33 uniform elongation, the pivots of
// EN 1992-1-1 Fig. 6.1), the strain utilisation, the neutral axis and the
// tension and compression resultants. Lines of another typ are passed over.
// Strains mm/m, coordinates m of the placed frame turned by the state's angle;
// every measurement turns the section for its duration and sets the wanted
// placement back afterwards (the nodes stay placed until the next update).
#ifndef KX_XMASQUE_XM_DOMAIN_H
#define KX_XMASQUE_XM_DOMAIN_H

#include "xmasque/xm_hull.h"

// The record shares its name with the operation XM_Strain_Extremes, so the
// type is written "struct XM_Strain_Extremes".
struct XM_Strain_Extremes {
    double angle;             // angle of the strain state measured
    double one_sided_min;     // lowest strain over the typ-1 groups
    double one_sided_max;
    double two_sided_min;     // lowest strain over the typ-2 groups
    double two_sided_max;
    double y_one_sided_min;   // placed y (frame turned by angle) of each extreme
    double y_one_sided_max;
    double y_two_sided_min;
    double y_two_sided_max;
};

// Fibre-strain ratios: the most negative, the largest positive and the decisive
// one (equal to highest_ratio); 0 where there is none.
struct XM_Utilisation {
    double lowest_ratio;
    double highest_ratio;
    double decisive_ratio;
};

// Tension and compression resultants (kN) with their points of action (m).
struct XM_Partial_Forces {
    double tension;
    double tension_y;
    double tension_z;
    double compression;
    double compression_y;
    double compression_z;
};

// Strains wanted at the lower and the upper fibre of direction angle.
struct XM_Fibre_Strains {
    double angle;
    double low;
    double high;
};

// Fibre choice of XM_State_From_Fibre_Strains: the lower fibre is the lowest
// two-sided one (else the lowest one-sided), the upper fibre the highest
// one-sided one (else the highest two-sided).
const int XM_FIBRE_LOW_TWO_SIDED = 0x2;
const int XM_FIBRE_HIGH_ONE_SIDED = 0x10;

// Lowest and highest placed y of the group (a circle: centre -+ radius); 0 when
// it has no members, for a negative radius or an unknown type.
int XM_Group_Extent(const Querschnittsgruppe* group, double* min, double* max);
// Merges the extreme strains of one group of an already turned section.
int XM_Group_Strain_Extremes(Querschnitt* section, const XM_Strain_State* state,
                             Querschnittsgruppe* group, struct XM_Strain_Extremes* extremes);
int XM_Strain_Extremes(Querschnitt* section, const XM_Strain_State* state,
                       struct XM_Strain_Extremes* out);
int XM_Get_Strain_Extremes(Querschnitt* section, const XM_Strain_State* state,
                           struct XM_Strain_Extremes* out);

int XM_State_From_Fibre_Strains(Querschnitt* section, const XM_Fibre_Strains* fibres, int flags,
                                XM_Strain_State* out);

int XM_Domain_Strain_State(Querschnitt* section, const XM_Domain_Parameter* parameter,
                           XM_Strain_State* out);
int XM_Domain_Strain_Extremes(Querschnitt* section, const XM_Domain_Parameter* parameter,
                              struct XM_Strain_Extremes* out);
int XM_Domain_Resultants(Querschnitt* section, const XM_Domain_Parameter* parameter,
                         double strength_factor, double* out);
// out[1], out[2]: derivatives of d by strain and curvature (h <= 0 means 1e-4).
int XM_Domain_State_Derivatives(Querschnitt* section, const XM_Domain_Parameter* parameter,
                                double h, double* out);

int XM_Strain_Utilisation(Querschnitt* section, const XM_Strain_State* state,
                          XM_Utilisation* out);
// {direction of the zero-strain line, y and z of its point nearest the origin}.
int XM_Neutral_Axis(const Querschnitt* section, const XM_Strain_State* state, double* out);
int XM_Partial_Resultants(Querschnitt* section, const XM_Strain_State* state,
                          double strength_factor, XM_Partial_Forces* out);
// {ymin, ymax, zmin, zmax} of all nodes, placed or as given.
int XM_Node_Extents(Querschnitt* section, double* out, int placed);

#endif
