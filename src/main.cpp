// Program entry: everything lives in the game library.
int kv_main(int argc, char **argv);

int main(int argc, char **argv) { return kv_main(argc, argv); }
