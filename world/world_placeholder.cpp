// Module variables and routines of this subsystem are added file by file.
