// dwqb_lmtables.cpp - the one instance of the line-model tables.
#include "dwqb/dwqb_lmtables.h"

Line_Model_Tables Line_Model;
