// mainloop.cpp - the interactive program's frame, loop and button bar.
// The loop draws the page of the page state into the one scroll-view area of
// the frame, waits in the sheet's editor and dispatches: a register member
// changes the page (the results and the FEM page first verify every
// combination without a print list), the page's escape area goes to the
// page, the bar's escape area runs the bar. Each pass redraws the page, so
// a page always shows the record as it stands.
// Failures the batch run reports on standard error (print list not written,
// position file not saved) are shown here in the message box as well; a save
// that failed leaves the position file as it was and the session goes on.
// The crash backup: while the user edits, the record and its annex block are
// written to P + _NN.bak after each change; the file exists only while a
// session runs, so finding it at start-up means the last run ended without
// its end. The backups _NN_TMP.XPR and _NN_TMP.EXP that such a run leaves
// hold the section object file and the import protocol as they were before
// its session: when the user takes the crash backup they stay the backups of
// this session (the crashed session's files are kept, and ending without
// saving goes back to the files that belong to the position file); when the
// user declines, they are put back before this session takes its own.
#include "app/mainloop.h"

#include "app/inputpage.h"
#include "app/loadpage.h"
#include "app/pagewidgets.h"
#include "app/posfiles.h"
#include "app/position.h"
#include "app/printdlg.h"
#include "app/printhead.h"
#include "app/resultpages.h"
#include "app/startup.h"
#include "app/verirun.h"
#include "dlgkit/posbackup.h"
#include "lib/bitmap_menu.h"
#include "lib/comppath.h"
#include "lib/sva_area.h"
#include "lib/sva_events.h"
#include "lib/sva_items.h"
#include "lib/toollaunch.h"
#include "nad/nadset.h"
#include "pictures/scrcolor.h"
#include "platform/qeltwin.h"
#include "profile/gammam.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

static const Register_Page PAGES[PAGE_STATES] = {
    {MEMBER_INPUT, PAGE_INPUT, Draw_Input_Page, "ec3k5_register1"},
    {MEMBER_EMPTY, PAGE_EMPTY, Draw_Empty_Page, "ec3k5_register1"},
    {MEMBER_FEM, PAGE_FEM, Draw_Visualisation_Page, "ec3k5_register3"},
    {MEMBER_FORCES, PAGE_FORCES, Draw_Forces_Page, "ec3k5_register4"},
    {MEMBER_RESULTS, PAGE_RESULTS, Draw_Results_Page, "ec3k5_register5"},
    {0, PAGE_NONE, Draw_Empty_Page, "ec3k5_register1"},
};

// The register members from left to right: (x0, x1, member), and the
// captions written on their tabs.
static const int MEMBERS[4][3] = {
    {4, 74, MEMBER_INPUT}, {75, 145, MEMBER_FORCES}, {146, 216, MEMBER_RESULTS}, {217, 287, MEMBER_FEM}};
static const char* const CAPTIONS[4][2] = {
    {"Quer-", "schnitt"}, {"Schnitt-", "größen"}, {"Ergeb-", "nisse"}, {"FEM-", "Ansicht"}};

static int  s_page_state = PAGE_INPUT;
static int  s_shown_page = 0;
static double s_scroll[PAGE_STATES][2];
static int  s_hover_stop = 1;
static int  s_ask_once = 1;
static int  s_dx, s_dy;
static int  s_area = -1;
static int  s_page_escape;
static Bitmap_Menu* s_bar;
static bool s_crashed;
static bool s_recovered;

const Register_Page* Page_Of_State(int state)
{
    if (state < 1 || state > PAGE_STATES) state = PAGE_NONE;
    return &PAGES[state - 1];
}

int Page_State_Of_Member(int member)
{
    for (const Register_Page& page : PAGES)
        if (page.member == member && member != 0) return page.state;
    return 0;
}

int  Get_Page_State(void) { return s_page_state; }
void Set_Page_State(int state) { s_page_state = state; }
int  Get_Shown_Page(void) { return s_shown_page; }
int  Long_Print_Question_Pending(void) { return s_ask_once; }

void Reset_Main_Loop_State(void)
{
    s_page_state = PAGE_INPUT;
    s_shown_page = 0;
    memset(s_scroll, 0, sizeof s_scroll);
    s_hover_stop = 1;
    s_ask_once = 1;
    s_dx = s_dy = 0;
    s_area = -1;
    s_crashed = s_recovered = false;
}

// ---------------------------------------------------------------------------
// Transfers
// ---------------------------------------------------------------------------

void Position_to_Pages(Position_Record* position)
{
    Position_to_Dialog_Units(position);
}

void Pages_to_Position(Position_Record* position)
{
    Dialog_to_Position_Units(position);
    Load_Table_to_Position(position);
}

void Refresh_Position_Pages(Position_Record* position)
{
    Refresh_Input_Page(position);
}

void Install_Page_Transfers(void)
{
    const Page_Transfer_Hooks hooks = {Pages_to_Position, Position_to_Pages, Refresh_Position_Pages};
    Set_Page_Transfer_Hooks(&hooks);
}

void Draw_Empty_Page(int, int, int, int, int) {}

// ---------------------------------------------------------------------------
// Messages
// ---------------------------------------------------------------------------

static void _Tell(const char* title, const char* first, const char* second)
{
    Init_Message();
    Set_Message_Title(title);
    Fill_Message(first);
    if (second && second[0]) Fill_Message(second);
    Draw_Message();
}

// The print list written anew; when it is not: its name, the reason of the
// write that failed (a full disk: "kein Platz mehr auf dem Datenträger", as
// the outputs keep it in errno), why its old contents could not be kept, and
// what follows (null: nothing more). 1 when it is not written.
static int _Write_Print_List_Or_Tell(const char* consequence = nullptr)
{
    errno = 0;
    if (!Write_Print_List()) return 0;
    const int error = errno;
    char name[COMP_PATH_SIZE];
    if (!Make_Component_File_Name(name, Get_Print_List_File_Name(), sizeof name)) name[0] = 0;
    Init_Message();
    Set_Message_Title("Druckliste");
    Fill_Message("Die Druckliste kann nicht geschrieben werden!");
    if (name[0]) Fill_Message(QUBFileNameText(name).c_str());
    if (Output_Backup_Refusal()[0]) {
        Fill_Message("Von der vorigen Fassung ist keine Sicherungskopie möglich:");
        Fill_Message(Output_Backup_Refusal());
    } else if (error) {
        Fill_Message((std::string("Grund: ") + QUBErrorText(error)).c_str());
    }
    if (consequence) Fill_Message(consequence);
    Draw_Message();
    return 1;
}

// ---------------------------------------------------------------------------
// The long print list
// ---------------------------------------------------------------------------

void Long_Print_List_Text(int area, int x, int* y, void*)
{
    const int brown = Nearest_Color_Index(128, 64, 0);
    const int grey = Nearest_Color_Index(130, 130, 130);
    Add_Text_to_SVA(area, x, *y, "Es sind mehr als 10 Lastkollektive zu berechnen.", 0x1000, brown, 0);
    Add_Text_to_SVA(area, x, *y + 22, "Sollen wirklich alle Lastkollektive ausgedruckt werden ?", 0x11000,
                    brown, 0);
    Add_Text_to_SVA(area, x, *y + 44, "Wenn nicht, brechen Sie hier bitte ab und aktivieren in der",
                    0x1000, brown, 0);
    Add_Text_to_SVA(area, x, *y + 62, "'Ausdrucksteuerung' den Button für die tabellarische Ausgabe.",
                    0x1000, brown, 0);
    Add_Text_to_SVA(area, x, *y + 84, "Der Hinweis wird in dieser Sitzung nicht noch einmal angezeigt.",
                    0x1002, grey, 0);
    *y += 84;
}

int Confirm_Long_Print_List(void)
{
    Position_Record* position = The_Position();
    Pages_to_Position(position);
    int answer = 1;
    const int mode = position->print_control.results_mode;
    if ((mode == RESULTS_MINIMAL || mode == RESULTS_STANDARD || mode == RESULTS_DETAILED) &&
        position->combination_count > 10) {
        answer = Question_Box(QUESTION_ASK_OK, 390, 115, nullptr, nullptr, Long_Print_List_Text) ? 1 : 0;
        s_ask_once = 0;
    }
    Position_to_Pages(position);
    return answer;
}

// ---------------------------------------------------------------------------
// Crash backup
// ---------------------------------------------------------------------------

static int _Write_Backup_State(FILE* stream)
{
    return Write_Position_Record(stream, The_Position()) == 0 && NAD_Write_Position(stream, 0) == 0
               ? 0
               : 1;
}

// The backup is read into a record of its own: the position is replaced only
// by a complete one.
static int _Read_Backup_State(FILE* stream)
{
    Position_Record restored{};
    if (Read_Position_File(stream, &restored) != 0) {
        Position_Free(&restored);
        return 1;
    }
    Position_Record* position = The_Position();
    Position_Record previous = *position;
    *position = restored;
    Position_Free(&previous);
    NAD_Read_Position(stream);
    s_recovered = true;
    return 0;
}

int Init_Crash_Backup(void)
{
    char name[COMP_PATH_SIZE], data[COMP_PATH_SIZE];
    s_crashed = s_recovered = false;
    if (!Make_Component_File_Name(name, File_Id_Suffix(), sizeof name) ||
        !Make_Component_File_Name(data, Get_Position_File_Name(), sizeof data) ||
        Init_Position_Backup(_Read_Backup_State, _Write_Backup_State, "", name, data, nullptr)) {
        Disable_Position_Backup();
        QUBConsolePrintf(stderr, "kx-ec3k5: der Pfad der Position ist zu lang: keine Sicherung für einen Absturz\n");
        return 1;
    }
    long holder = 0;
    const int claim = Claim_Position_Backup(&holder);
    if (claim == BACKUP_UNCLAIMED) {
        // Said on standard error by the claim; nothing of the position is touched.
        Disable_Position_Backup();
        Init_Message();
        Set_Message_Title("Position gesperrt");
        Fill_Message("Die Sperre der Position kann nicht angelegt werden:");
        Fill_Message(Position_Backup_Claim_File());
        Fill_Message((std::string("(") + Position_Backup_Claim_Reason() + ")").c_str());
        Fill_Message("Ohne sie wird die Position nicht geöffnet.");
        Draw_Message();
        return CRASH_BACKUP_OPEN_ELSEWHERE;
    }
    if (claim == BACKUP_HELD_ELSEWHERE) {
        // The backup is the live session's: neither offered nor touched here.
        Disable_Position_Backup();
        char pid[32] = "";
        if (holder > 0) snprintf(pid, sizeof pid, " (Prozess %ld)", holder);
        const std::string shown = QUBFileNameText(data);
        QUBConsolePrintf(stderr, "kx-ec3k5: die Position %s ist bereits %s geöffnet%s; kein zweites Fenster\n",
                         shown.c_str(), Position_Holder_Text(), pid);
        Init_Message();
        Set_Message_Title("Position geöffnet");
        const std::string where = std::string("Die Position ist bereits ") + Position_Holder_Text() + " geöffnet:";
        Fill_Message(where.c_str());
        Fill_Message(shown.c_str());
        Fill_Message("Ein zweites Fenster auf derselben Position wird nicht geöffnet.");
        Draw_Message();
        return CRASH_BACKUP_OPEN_ELSEWHERE;
    }
    s_crashed = Backup_Exists() != 0;
    Adopt_Leftover_Backups(s_crashed);
    return 0;
}

int Offer_Crash_Recovery(void)
{
    Adopt_Leftover_Backups(0);
    if (!s_crashed) return 0;
    s_crashed = false;
    Position_Record* position = The_Position();
    const int recovery = Recover_After_Crash();
    if (recovery != RECOVERY_DONE) {
        // Nothing of the crashed run is given up: its backup and the files
        // before its session stay on disk for the whole run, and this
        // session writes no backup over it.
        Disable_Position_Backup();
        Keep_Backup_Files();
        if (recovery == RECOVERY_UNREADABLE) {
            QUBConsolePrintf(stderr, "kx-ec3k5: die Sicherung des abgestürzten Laufs kann nicht gelesen werden; sie bleibt\n");
        } else {
            QUBConsolePrintf(stderr, "kx-ec3k5: die Frage nach der Sicherung des abgestürzten Laufs ist nicht beantwortet; sie bleibt, diese Bearbeitung wird nicht gesichert\n");
            _Tell("Sicherung", "Die temporäre Sicherung bleibt für den nächsten Start erhalten.",
                  "Diese Bearbeitung wird nicht gesichert.");
        }
        return 1;
    }
    if (s_recovered) {
        Position_to_Pages(position);
        Refresh_Position_Pages(position);
        Backup_Position_State();
    } else {
        Restore_And_Retake_Backups();
    }
    return 0;
}

int Close_Request_Of_Session(void)
{
    const int answer = On_Close_Request();
    if (answer == CLOSE_REQUEST_END) {
        Remove_All_Backups();
        // the window ends here; a file not put back ends it with its code
        if (Restore_Failure()[0]) exit(EXIT_NOT_RESTORED);
    }
    return answer;
}

void Backup_Position_State(void)
{
    Position_Record* position = The_Position();
    Pages_to_Position(position);
    Write_Backup();
    Position_to_Pages(position);
}

// ---------------------------------------------------------------------------
// Frame
// ---------------------------------------------------------------------------

static int _Member_Of_State(int state)
{
    return state == PAGE_FORCES    ? MEMBER_FORCES
           : state == PAGE_RESULTS ? MEMBER_RESULTS
           : state == PAGE_FEM     ? MEMBER_FEM
                                   : MEMBER_INPUT;
}

// The captions of the tabs, the shown page's in bold as the annex editor
// marks its own. Each tab's face (the strip of Buttons.bmp drawn from
// (6, 7) on) is put back first, so that a caption bold before goes back to
// the normal font; the tab's outline, 2 pixels wide, stays.
static void _Draw_Tab_Captions(int state)
{
    const int selected = _Member_Of_State(state);
    for (int k = 0; k < 4; k++) {
        const int x0 = MEMBERS[k][0] + 2, x1 = MEMBERS[k][1] - 2, y0 = 9, y1 = 54;
        pxDrawPartialTransparentDIB("Buttons.bmp", x0 - 6, y0 - 7, x1 - 6, y1 - 7, x0, y0, x1, y1, 201, -1, 219,
                                    213, 203);
        const int font = MEMBERS[k][2] == selected ? 0x11000 : 0x1000;
        Pop_RFont(font);
        for (int line = 0; line < 2; line++) {
            int x = 0, y = 0, extent[4], height;
            const int width = pxQTxX(CAPTIONS[k][line], -1, &x, &y, extent, &height);
            Draw_Funny_Text_to_PS((MEMBERS[k][0] + MEMBERS[k][1] - width) / 2, 28 + 15 * line,
                                  CAPTIONS[k][line], font, 0);
        }
        Push_RFont();
    }
}

int Build_Main_Window(void)
{
    char title[POSITION_NUMBER_SIZE + POSITION_TITLE_SIZE + 16];
    snprintf(title, sizeof title, "Position %s: %s", Get_Position_Number(), Get_Position_Title());
    QUBSetFrameTitle(title);
    WHITE_CI = Nearest_Color_Index(255, 255, 255);
    Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Init_Mouse_Position(NPIXEL_X / 2, NPIXEL_Y / 2);
    Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);

    Set_NoFrameFlag_to_Next_PropSheet();
    if (!Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, "", 120, 1)) return 1;
    pxFgc(GetQUBColor(-1));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxDrawPartialTransparentDIB("Buttons.bmp", 0, 0, -1, -1, 6, 7, 557, 54, 201, -1, 219, 213, 203);

    const int reg = Add_Register_to_PS(4, 6, NPIXEL_X - 6, NPIXEL_Y - 6, 50);
    for (int k = 0; k < 4; k++) Add_Member_to_Register(reg, MEMBERS[k][0], MEMBERS[k][1], 1, MEMBERS[k][2]);
    Set_Selected_Register_Member(_Member_Of_State(s_page_state));
    _Draw_Tab_Captions(s_page_state);

    s_bar = Main_Button_Bar("Buttons.bmp");
    const int bar = Add_Escape_Area_to_PS(s_bar->x0, 3, s_bar->x1, 42, 1, EVENT_BUTTON_BAR);
    Set_Escape_Area_to_MouseMoveEvent(bar, 1);
    s_page_escape = Add_Escape_Area_to_PS(9, 55, NPIXEL_X - 26, NPIXEL_Y - 26, 1, EVENT_PAGE);
    Set_Escape_Area_to_MouseMoveEvent(s_page_escape, 1);
    s_area = Define_Scrollable_View_Area(9, 55, NPIXEL_X - 14, NPIXEL_Y - 14, 1, 1);
    if (s_area < 0) return 1;
    Set_SVA_Activity(s_area, 0);
    s_hover_stop = 1;
    Set_SVA_Hover_Stop_Flag(s_area, &s_hover_stop);
    Init_Screen_Colors();
    return 0;
}

// ---------------------------------------------------------------------------
// Button bar
// ---------------------------------------------------------------------------

static void _Show_Print_List(bool print)
{
    if (s_ask_once && !Confirm_Long_Print_List()) return;
    if (_Write_Print_List_Or_Tell()) return;
    char name[COMP_PATH_SIZE];
    if (!Make_Component_File_Name(name, Get_Print_List_File_Name(), sizeof name)) return;
    if (print)
        Quick_OLI_Print(Get_Component_Identifier(), name);
    else
        Quick_OLI_View(Get_Component_Identifier(), name);
}

// The plan is drawn from the print list written anew (posfiles takes the
// pages' values into the position and gives them back around it). Without
// the plan editor the box says so and where the print list lies.
static void _Plot(void)
{
    // the plan file on disk is the previous one: opened, it would pass for this one
    if (_Write_Print_List_Or_Tell("Der Plan wird nicht geöffnet: er gehört zur vorigen Druckliste.")) {
        return;
    } else {
        char tool[COMP_PATH_SIZE], list[COMP_PATH_SIZE];
        if (!Plan_Editor_Available(tool, sizeof tool)) {
            if (!Make_Component_File_Name(list, Get_Print_List_File_Name(), sizeof list)) list[0] = 0;
            // named with its folder, from the root: the user looks for it outside the program
            char found[PATH_MAX];
            if (list[0] && realpath(list, found) && strlen(found) < sizeof list) strcpy(list, found);
            QUBConsolePrintf(stderr, "kx-ec3k5: kein Planbearbeitungsprogramm \"%s\"; Druckliste: %s\n",
                             QUBFileNameText(tool).c_str(), QUBFileNameText(list).c_str());
            Init_Message();
            Set_Message_Title("Plotten");
            Fill_Message("Das Programm zur Planbearbeitung kann nicht gestartet werden:");
            Fill_Message(tool[0] ? QUBFileNameText(tool).c_str() : "(EXEC ist nicht gesetzt)");
            Fill_Message("Die Druckliste ist geschrieben:");
            Fill_Message(QUBFileNameText(list).c_str());
            Draw_Message();
            return;
        }
    }
    Edit_Component_Plan(Get_Component_Identifier());
}

// The end dialog's choice carried out; -1 when the session goes on.
static int _End(void)
{
    // A session on a refused position file shows the start values: only an
    // explicit choice writes them over the user's file.
    const int choice = End_Of_Editing_Dialog(Position_File_Refused_Unsaved() ? END_DIALOG_DISCARD : END_DIALOG_SAVE);
    if (choice == END_DIALOG_CANCEL) return -1;
    Position_Record* position = The_Position();
    int code = EXIT_NOT_SAVED;
    if (choice == END_DIALOG_SAVE) {
        if (Refuse_Protected_Position_File()) return -1;   // before anything is written
        // The print list, its PDF and the plan file must belong to the saved
        // position: with the old ones left beside a new position file, the
        // folder would hold the report of another state. The user stays to
        // retry (or to end without saving); nothing is lost.
        if (_Write_Print_List_Or_Tell("Die Position ist nicht gespeichert; die Bearbeitung geht weiter.")) return -1;
        Pages_to_Position(position);
        code = End_Session(1);
        const int error = errno;   // of the failed write, before anything else runs
        Position_to_Pages(position);
        if (code < 0) {
            // The print list and the plan file just written are those of the
            // state that is not saved: they go back to the saved state's,
            // which the position file on disk still holds.
            const bool outputs = Restore_Output_Files() == 0;
            char name[COMP_PATH_SIZE];
            if (!Make_Component_File_Name(name, Get_Position_File_Name(), sizeof name)) name[0] = 0;
            Init_Message();
            Set_Message_Title("Speichern");
            Fill_Message("Die Eingabedaten können nicht gespeichert werden!");
            Fill_Message(QUBFileNameText(name).c_str());
            if (Position_Save_Refusal()[0]) {
                Fill_Message("Grund: die geschriebene Datei wird beim Lesen abgelehnt:");
                Fill_Message(Position_Save_Refusal());
            } else if (error) {
                Fill_Message((std::string("Grund: ") + QUBErrorText(error)).c_str());
            }
            Fill_Message(outputs ? "Druckliste und Plan sind die der gespeicherten Fassung."
                                 : "Druckliste und Plan gehören zur nicht gespeicherten Fassung!");
            Fill_Message("Die Position ist nicht gespeichert; die Bearbeitung geht weiter.");
            Draw_Message();
            return -1;
        }
        Tell_Replaced_Links();   // a link at the position file's name or an output's, replaced by the save
    } else if (End_Session(0) < 0) {
        // Discarded, yet a file of the session could not be put back: said
        // in a box, and the run ends with its own code.
        _Tell("Verwerfen", "Nicht alle Dateien konnten wiederhergestellt werden:", Restore_Failure());
        code = EXIT_NOT_RESTORED;
    }
    Remove_All_Backups();
    Undefine_Scrollable_View_Area(s_area);
    s_area = -1;
    Undefine_Prop_Sheet();
    return code;
}

int Run_Button_Command(int code)
{
    Position_Record* position = The_Position();
    switch (code) {
    case BAR_PRINT_CONTROL:
        Print_Control_Dialog(&position->print_control);
        Backup_Position_State();
        break;
    case BAR_PREVIEW: _Show_Print_List(false); break;
    case BAR_PRINT: _Show_Print_List(true); break;
    case BAR_PLOT: _Plot(); break;
    case BAR_HELP: Helpview(Page_Of_State(s_page_state)->help_key); break;
    case BAR_END: return _End();
    case BAR_ANNEX:
        NAD_Select();
        GammaM_Refresh_from_NAD(&position->gamma_m);
        Backup_Position_State();
        break;
    default: break;
    }
    return -1;
}

// ---------------------------------------------------------------------------
// Loop
// ---------------------------------------------------------------------------

static void _Changed(void)
{
    Run_Pending_Export_Import();
    Refresh_Position_Pages(The_Position());
    Backup_Position_State();
}

static void _Draw_Page(int state)
{
    Draw_Bitmap_Menu(s_bar);
    _Draw_Tab_Captions(state);
    s_hover_stop = state == PAGE_FEM ? 1 : 0;
    Set_SVA_Activity(s_area, 1);
    Clear_Scrollable_View_Area(s_area);
    Page_Of_State(state)->draw(s_area, s_dx, s_dy, NPIXEL_X - 1, NPIXEL_Y - 1);
    double* scroll = s_scroll[(state >= 1 && state <= PAGE_STATES ? state : PAGE_NONE) - 1];
    Inquire_SVA_Scroll_Fraction(s_area, &scroll[0], &scroll[1]);
    Set_SVA_Scroll_Fraction(s_area, scroll[0], scroll[1]);
    s_shown_page = state;
}

static void _Page_Event(void)
{
    Position_Record* position = The_Position();
    bool changed = false;
    if (s_page_state == PAGE_FORCES) {
        const int r = Handle_Load_Page_Event(position->material_kind);
        if (r == 0)
            changed = Edit_Scrollable_View_Area(s_area) != 0;
        else
            changed = r == 1 || r == 2;
    } else if (s_page_state == PAGE_FEM && Visualisation_Page_Follow_Mouse(s_area)) {
        return;
    } else if (Edit_Scrollable_View_Area(s_area)) {
        if (s_page_state == PAGE_INPUT)   // the page takes the new values at once
            Draw_Input_Page(s_area, s_dx, s_dy, NPIXEL_X - 1, NPIXEL_Y - 1);
        changed = true;
    }
    if (changed) _Changed();
}

int Run_Main_Loop(void)
{
    Position_Record* position = The_Position();
    for (;;) {
        int s = s_page_state;
        if ((s == PAGE_FEM || s == PAGE_RESULTS) && s != s_shown_page) {
            Pages_to_Position(position);
            Run_Verification(position, nullptr);
            Position_to_Pages(position);
            int x = 0, y = 0;
            msStat(&x, &y);
            msStCu(x, 60);
            s = s_page_state;
        }
        _Draw_Page(s);
        // What the last action replaced by rename where a symbolic link stood
        // (the print list, its PDF and plan file, the export file, the
        // section files): one box over the page, naming where each file went.
        Tell_Replaced_Links();
        // A button of the forces page sets its request at the release (the
        // action button at the drawing after it): served now, not at the
        // next event, which in the window may not come (the pointer rests
        // on the button) and which the question would take as its answer.
        if (s == PAGE_FORCES && Load_Page_Request_Pending()) {
            _Page_Event();
            continue;
        }
        Change_Activity_PS(s_page_escape, 1);
        Activate_Scrollable_View_Area(s_area);
        const int event = Edit_Prop_Sheet();
        Prop_Sheet_Displacement(&s_dx, &s_dy);
        if (const int state = Page_State_Of_Member(event)) {
            s_page_state = state;
        } else if (event == EVENT_BUTTON_BAR) {
            const int code = Run_Button_Command(Run_Bitmap_Menu(s_bar));
            if (code >= 0) return code;
        } else if (event == EVENT_PAGE) {
            _Page_Event();
        }
    }
}
