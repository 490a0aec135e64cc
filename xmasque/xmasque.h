// xmasque.h - section model of the nonlinear section engine.
// A Querschnitt owns four containers: nodes, straight or arc edges, stress-strain
// lines and groups; every group ties points, a bounded area, a circle or lines
// with thickness to one stress-strain line. Every record begins with the same
// item header (kind, external id, internal number, reference count).
// Units: lengths m, stresses kN/m2, strains mm/m, areas m2.
// Derived state (placed nodes, strain limits, prepared law segments, group
// strain-plane scan) is cached in the section and marked by its state bits;
// XM_Update_Querschnitt recomputes whatever is stale.
// Operations return 1 for success and 0 or null for failure; a null pointer
// argument always gives the failure result without effect.
//
// This header is the face of the section model: it declares nothing itself and
// includes the headers of the modules that make it up, from the ground up. The
// modules of the folder include the headers they need, never this face, except
// the engine above the model (integration, properties, domains), which may.
#ifndef KX_XMASQUE_XMASQUE_H
#define KX_XMASQUE_XMASQUE_H

#include "xmasque/xm_types.h"   // constants and records, polar strain state
#include "xmasque/xm_state.h"   // strain states, resultants, mode word
#include "xmasque/xm_curve.h"   // curve shapes, law modification, prepared-law stress
#include "xmasque/xm_item.h"    // item kinds and item header
#include "xmasque/xm_law.h"     // stress-strain lines and their law segments
#include "xmasque/xm_model.h"   // the section: containers, placement, lazy update
#include "xmasque/xm_text.h"    // text form and dump

#endif
