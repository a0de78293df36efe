// Runs the page's blocks and passes RunPage's result on as exit code.
int RunPage();

int main() { return RunPage(); }
