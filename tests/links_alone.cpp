// Never run: CMakeLists.txt only links it.
int main() {}
