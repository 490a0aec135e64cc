// sectframe.cpp - the drawing convention of the section pictures: y of the
// section to the left on paper and screen (x towards the reader, z downward,
// a right-handed frame seen from the member's end).
#include "pictures/sectframe.h"

double Section_Across(double y) { return -y; }

double Section_Y_Of_Across(double across) { return -across; }
