// Fuzz harness of the section object text: the bytes as a position's section
// object file, read into an object, imported into a profile, written as a "#Q"
// record, printed and asked for its plates and polygons; everything freed.
#include "lib/comppath.h"
#include "lib/memhelp.h"
#include "profile/profimport.h"
#include "profile/qimport.h"
#include "profile/qimport_geom.h"
#include "profile/qimport_print.h"
#include "profile/qimport_record.h"
#include "tests/fuzz/fuzz_support.h"

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    kxfuzz::Input_Dir dir;
    if (dir.path().empty() || !kxfuzz::Write(dir.File("POS1_01.XPR"), data, size)) return 0;
    Set_Component_Path(dir.File("POS1").c_str());
    QImport_Set_Record_File("_01.QIN");
    QImport_Object* object = QImport_New_Object();
    QImport_Read_Object_File(object, dir.File("POS1_01.XPR").c_str());
    Profile_Record profile{};
    profile.object = QImport_Add_Reference(object, 1);
    Profile_Import_Section(&profile, 0);
    QImport_Write_Record_File();
    QImport_Mark_for_Print(object);
    kxfuzz::Write_Back([](FILE* print) {
        QImport_Print_Sections(print, 15);
        QImport_Print_Sections(print, 8);
    });
    double v[3], p[3];
    int flag;
    for (int line = 0; line < QImport_Load_Plates(object) && line < 4; line++) {
        QImport_Plate_Direction(object, line, 0, 0, v);
        QImport_Plate_Corner(object, line, 2, 0, &flag, p, v);
    }
    for (int polygon = 0; polygon < QImport_Load_Polygons(object) && polygon < 4; polygon++) {
        for (int point = 0; point <= QImport_Polygon_Points(object, polygon) && point < 8; point++) {
            QImport_Polygon_Edge_Normal(object, polygon, point, 0, v);
            QImport_Polygon_Corner(object, polygon, point, 0, &flag, p, v);
        }
    }
    Mem_Free(__FILE__, __LINE__, "fuzz", profile.nodes);
    Mem_Free(__FILE__, __LINE__, "fuzz", profile.lines);
    QImport_Reset();
    Set_Component_Path("");
    return 0;
}
