// Links the whole core archive into a program without Qt Widgets: the build fails here when any
// core file reaches for Widgets or PrintSupport, even one nothing else calls.
int main()
{
    return 0;
}
