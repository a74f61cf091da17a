// Placeholder until the program driver lands.
int main() { return 0; }
