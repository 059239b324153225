// Stand-in entry until the platform host lands.
int kv_main(int, char **) { return 0; }
