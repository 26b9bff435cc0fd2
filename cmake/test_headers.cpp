// Compiled only to make the precompiled test headers of qdx_test_headers().
