// viewer_fileid.h - whether two names are one file.
// A program that writes an output must not write it over one of its inputs:
// not under the input's own name, nor through a symbolic link or a second
// (hard) name. A file is told by its device and inode, as stat(2) gives them
// after following every link, so that any spelling of the path counts. The
// viewer's PDF and every program's outputs (platform/qub_outputs.h,
// QUBRefuseOutputOverInput) ask this one function.
#ifndef KX_VIEWER_VIEWER_FILEID_H
#define KX_VIEWER_VIEWER_FILEID_H

// 1 when both names exist and are one file (the same device and inode);
// 0 when they are two files, or either name is null or names nothing.
int Viewer_Same_File(const char* a, const char* b);

#endif
