// Defines one function that takes no arguments and returns 0.
int dovrinPchHolder() { return 0; }
