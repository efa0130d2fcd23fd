// Entry point: runs the program on the terminal.
int main() { return 0; }
