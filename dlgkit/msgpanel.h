// msgpanel.h - the message channel's lists shown by mode: on standard output
// (1), in the panel dialog of the dialog kit (4) or in the message box (any
// other mode); the panel with the hint switch-off ("Diesen Hinweis nicht
// nochmal anzeigen") or a check box of the caller's; and the drawer of panel
// lines that the channel calls in mode 4.
#ifndef KX_DLGKIT_MSGPANEL_H
#define KX_DLGKIT_MSGPANEL_H

// Each shows nothing and answers 0 while the channel is off or the list is not
// in use; the channel's mode is left at the given mode. The panel dialog
// answers the runner's result, the other displays 0.
int  Show_Message_List(int index, int mode);
int  Show_Current_Message_List(int mode);
// 1: show the hint again (box not ticked), 0: the user ticked it; 1 without
// showing anything while the channel is off or the current list is not in use.
int  Show_Hint_With_Switch_Off(void);
// 1 when the box of the given label was ticked, else 0 (also when nothing is
// shown). The label is forgotten afterwards.
int  Show_Message_List_With_Checkbox(const char* label);
// A hint of the current list under a name: not shown while the user has
// switched it off (kept in the user settings across runs); shown with the
// switch-off, whose tick is stored. Non-zero when the hint was shown.
int  Show_Named_Hint(const char* name);
// Colour index of the panel background; negative: cream (255, 245, 220).
void Set_Message_Panel_Background(int colour);
// Installs the panel-line drawer of the kit in the channel (the show
// routines install it themselves).
void Install_Message_Panel_Drawer(void);

// The panel's layout, for the kit's own checks: content height and width of
// the last panel dialog and whether its page had a horizontal slider.
void Message_Panel_Layout(int* height, int* width, int* horizontal_slider);

#endif
