#include <cstdio>

int main() {
    std::puts("vimble");
    return 0;
}
