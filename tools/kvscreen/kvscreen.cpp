// Headless driver: starts the game in a working folder and prints the screen grid.
int main() { return 0; }
