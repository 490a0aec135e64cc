// qub_help.h - the help file (qub_help.cpp).
#ifndef KX_PLATFORM_QUB_HELP_H
#define KX_PLATFORM_QUB_HELP_H

// Help: the help file of the program; Helpview shows a topic.
int Init_Helpview(const char* directory, const char* file);   // non-zero when the file exists
int Helpview(const char* topic);                               // non-zero when the topic was found

#endif
