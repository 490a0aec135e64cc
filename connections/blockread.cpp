// blockread.cpp - the checked reading of a connection block's numbers (see
// blockread.h).
#include "connections/blockread.h"

#include "lib/texttools.h"
#include "platform/qeltwin.h"

#include <climits>
#include <cmath>

int Block_Read_Int(FILE* file, int* value, const char* source, const char* what)
{
    long number = 0;
    if (fscanf(file, "%ld", &number) != 1) return 0;
    if (number < INT_MIN || number > INT_MAX) {
        QUBReport("%s: %s %ld außerhalb des Zahlenbereichs - Datensatz abgelehnt", source,
                  what, number);
        return 0;
    }
    *value = (int)number;
    return 1;
}

int Block_Read_Numbers(FILE* file, double* values, int count, const char* source, const char* what)
{
    for (int i = 0; i < count; ++i) {
        if (fscanf(file, "%lf", &values[i]) != 1) return 0;
        if (!std::isfinite(values[i])) {
            QUBReport("%s: %s ist keine endliche Zahl - Datensatz abgelehnt", source, what);
            return 0;
        }
    }
    return 1;
}

int Block_In_Range(int value, int low, int high, const char* source, const char* what)
{
    if (value >= low && value <= high) return 1;
    QUBReport("%s: %s %d ungültig (erlaubt %d bis %d) - Datensatz abgelehnt", source, what,
              value, low, high);
    return 0;
}

int Block_Read_Version(FILE* file, int program_version, int* version, const char* source)
{
    if (!Block_Read_Int(file, version, source, "Version")) return 0;
    if (*version < 0) {
        QUBReport("%s: Version %d ungültig - Datensatz abgelehnt", source, *version);
        return 0;
    }
    return Check_Data_Version(*version, program_version, DATA_VERSION_INPUT);
}

int Block_Plate_Finite(const Plate_Record* plate, const char* source)
{
    if (std::isfinite(plate->t) && std::isfinite(plate->b) && std::isfinite(plate->l)) return 1;
    QUBReport("%s: Blechmaße keine endlichen Zahlen - Datensatz abgelehnt", source);
    return 0;
}
