// qimport_record.h - the record file of imported sections and the conversion
// store. The record file (_NN.QIN behind the component path) holds every object
// of the list as a "#Q%06d" record numbered by its list position, in the plain
// form the line-model builder reads into the thin-walled engine's header
// (at most 100 nodes and 100 lines). The conversion store saves and restores
// the whole object list with each object's text.
// Every record is written with its extended blocks (the line properties and
// the FEM values), and the reader takes them whenever the record says so:
// results never depend on whether KX-SEKTA is installed.
#ifndef KX_PROFILE_QIMPORT_RECORD_H
#define KX_PROFILE_QIMPORT_RECORD_H

#include "dwqb/dwqb_model.h"

#include <cstdio>

enum { QIMPORT_RECORD_MAX = 100 };   // nodes, and lines, of one record (the engine's header)

// Rewrites the whole record file from the object list: 0, or 1 when the file
// cannot be written (message "Dateieröffnungsfehler:").
int QImport_Write_Record_File(void);

// One record from a file positioned after its "#Q" line into the engine's
// header, the line kinds and the line properties (engine order); counter
// becomes 0. 0 read, 1 format error (the header then holds counts 0).
int Read_Sekta_Record(FILE* file, FILE* log, int kinds[QIMPORT_RECORD_MAX],
                      DWQB_Line_Props props[QIMPORT_RECORD_MAX], int* counter);

// The store: number >= 0 goes as digits before the store name. Saving with an
// empty list leaves no store file; 0 saved, 1 failed.
int  QImport_Save_Store(int number);
// Loads the store's objects behind the objects that holders still reference;
// the unreferenced ones are deleted, and a loaded object equal to a kept one
// is merged into it. Returns the number of objects read.
int  QImport_Load_Store(int number);

#endif
