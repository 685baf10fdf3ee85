// The window library is filled in by the window code.
